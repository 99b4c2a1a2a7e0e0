#include "stats/StatisticsOptions.h"

#include "shell/WebAddresses.h"

#include <array>

namespace StatisticsOptions {

namespace {

const std::array<const char *, count> captions = {
    "totale entrate e uscite",
    "saldo iva (fatture e acquisti)",
    "media mensile delle entrate",
    "totale fatturato",
    "num. clienti, fornitori, schede",
    "numero fatture emesse",
    "numero fatture da emettere",
    "totale delle ritenute subite",
    "totale delle ritenute effettuate",
    "dichiarazioni ritenute versate",
    "elenco clienti e fornitori",
    "leggi e decreti",
    "forum tecnico",
    "consulenze",
    "software tecnico",
};

const std::array<const char *, count + 1> explanations = {
    "Vengono visualizzate, nei risultati della richiesta, le entrate e le uscite totali nel "
    "periodo di riferimento scelto.",
    "Vengono visualizzati, nei risultati della richiesta e per il periodo di riferimento, il "
    "totale dell'iva incassata sulle fatture emesse ed il totale dell'iva versata con gli "
    "acquisti, oltre al relativo saldo.",
    "Viene visualizzata, nei risultati della richiesta e per il periodo considerato, la media "
    "mensile delle entrate lorde.",
    "Vengono visualizzati, nei risultati della richiesta e per il periodo considerato, il totale "
    "lordo del fatturato ed il totale delle entrate ancora da fatturare.",
    "Vengono visualizzati, nei risultati della richiesta e per il periodo considerato, il numero "
    "dei clienti archiviato, il numero dei fornitori ed il totale delle schede relative.",
    "Viene visualizzato, nei risultati della richiesta e per il periodo di riferimento, il numero "
    "dei compensi percepiti per i quali è stata emessa fattura.",
    "Viene visualizzato, nei risultati della richiesta e per il periodo di riferimento, il numero "
    "dei compensi percepiti per i quali non ancora viene emessa fattura.",
    "Vengono visualizzate, nei risultati della richiesta e per il periodo di riferimento, le "
    "ritenute alla fonte subite sulle fatture emesse (di cui si deve ricevere certificazione da "
    "parte del sostituto d'imposta).",
    "Viene visualizzato, nei risultati della richiesta e per il periodo di riferimento, il totale "
    "delle ritenute alla fonte operate sulle fatture dei fornitori.",
    "Vengono esportate su WORD le certificazioni che dichiarano, a ciascun fornitore, l'avvenuto "
    "versamento al fisco delle ritenute alla fonte operate nell'anno.",
    "Vengono esportati in forma tabellare su WORD gli elenchi dei clienti e dei fornitori con "
    "tutti i dati contabili relativi.",
    "Si apre nel browser la pagina di leggi e decreti, da leggere e scaricare gratuitamente: "
    "quella del programma è Normattiva, il portale ufficiale della normativa italiana vigente. "
    "Indirizzo: %1",
    "Si apre nel browser il forum tecnico, dove porre quesiti e rispondere gratuitamente: quello "
    "del programma è Engineering Stack Exchange, un sito libero di domande e risposte "
    "sull'ingegneria. Indirizzo: %1",
    "Si apre nel browser la pagina per chiedere una consulenza personale via web: quella del "
    "programma è il sito dell'Agenzia delle Entrate, con i suoi servizi di assistenza fiscale. "
    "Indirizzo: %1",
    "Si apre nel browser la pagina da cui scaricare e provare software tecnico: quella del "
    "programma è il sito di FreeCAD, un programma libero per il disegno e la modellazione. "
    "Indirizzo: %1",
    "Il periodo ri riferimento consente di scegliere a quali mesi riferire la statistica "
    "desiderata. Per le dichiarazioni delle ritenute alla fonte operate il periodo di "
    "riferimento è sempre l'anno.",
};

} // namespace

QString caption(int option)
{
    return option >= 1 && option <= count ? QString::fromUtf8(captions[option - 1]) : QString();
}

namespace {

// The pages of options 12 to 15, in the order of WebAddresses::pages.
const WebAddresses::Page *page(int option)
{
    return option >= Laws && option <= Software ? &WebAddresses::pages[option - Laws] : nullptr;
}

} // namespace

QString pageKey(int option)
{
    return page(option) ? QString::fromLatin1(page(option)->key) : QString();
}

QString address(int option)
{
    return page(option) ? QString::fromLatin1(page(option)->address) : QString();
}

QString explanation(int index, const QString &address)
{
    if (index < 1 || index > periodExplanation)
        return QString();
    const QString text = QString::fromUtf8(explanations[index - 1]);
    if (!page(index))
        return text;
    return text.arg(address.isEmpty() ? StatisticsOptions::address(index) : address);
}

} // namespace StatisticsOptions
