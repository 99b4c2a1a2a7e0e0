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
    "Si apre nel browser Normattiva, il portale ufficiale della normativa italiana vigente, dove "
    "leggi e decreti si consultano e si scaricano gratuitamente (%1).",
    "Si apre nel browser Engineering Stack Exchange, un sito libero di domande e risposte "
    "tecniche, dove si possono porre quesiti e rispondere gratuitamente (%1).",
    "Si apre nel browser il sito dell'Agenzia delle Entrate, dove si possono chiedere assistenza "
    "e consulenza fiscale personale anche via web (%1).",
    "Si apre nel browser il sito di FreeCAD, un programma tecnico libero per il disegno e la "
    "modellazione, da scaricare e provare gratuitamente (%1).",
    "Il periodo ri riferimento consente di scegliere a quali mesi riferire la statistica "
    "desiderata. Per le dichiarazioni delle ritenute alla fonte operate il periodo di "
    "riferimento è sempre l'anno.",
};

} // namespace

QString caption(int option)
{
    return option >= 1 && option <= count ? QString::fromUtf8(captions[option - 1]) : QString();
}

QString address(int option)
{
    switch (option) {
    case Laws:
        return QString::fromLatin1(WebAddresses::lawsAndDecrees);
    case Forum:
        return QString::fromLatin1(WebAddresses::technicalForum);
    case Consultancy:
        return QString::fromLatin1(WebAddresses::consultancy);
    case Software:
        return QString::fromLatin1(WebAddresses::technicalSoftware);
    default:
        return QString();
    }
}

QString explanation(int index)
{
    if (index < 1 || index > periodExplanation)
        return QString();
    const QString text = QString::fromUtf8(explanations[index - 1]);
    return index >= Laws && index <= Software ? text.arg(address(index)) : text;
}

} // namespace StatisticsOptions
