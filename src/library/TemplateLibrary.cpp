#include "library/TemplateLibrary.h"

#include <QFile>

// The texts are resources of this library, registered by name.
static void registerTemplateTexts()
{
    Q_INIT_RESOURCE(templates);
}

namespace {

using TemplateLibrary::Entry;
using TemplateLibrary::List;

// The templates of a list: titles in order, texts in the files named by
// their number ("casa/07.txt").
struct ListContent
{
    const char *folder;
    QStringList titles;
    int entries;
};

ListContent content(List list)
{
    if (list == List::Homes)
        return {
            "casa",
            {
                "aggiornamento del canone di locazione",
                "contratto di comodato gratuito",
                "contratto preliminare di compravendita",
                "conferimento diritto di abitazione",
                "contratto di superficie",
                "costituzione di usufrutto oneroso",
                "contratto d'uso",
                "aumento canone per opere straordinarie",
                "assegnazione posti auto in locazione",
                "assegnazione posti auto in uso esclusivo",
                "assegnazione posti auto in uso turnario",
                "diffida occupazione spazio comune",
                "contratto di locazione ad uso abitativo transitorio",
                "contratto di locazione box auto",
                "comunicazione di sublocazione o di cessione di contratto",
                "contratto di locazione abitativa agevolata",
                "comunicazione di locazione (questore e commissariato p.s.)",
                "comunicazione di nuova locazione ad uso abitazione",
                "comunicazione di sublocazione parziale ad uso abitazione",
                "comunicazione di vendita immobile ad uso non abitativo",
                "comunicazione dell'amministratore di pericolo nello stabile",
                "comunicazione dell'amministratore di sospensione di un impianto",
                "contratto affitto d'azienda",
                "contratto di locazione libero",
                "contratto di locazione commerciale",
                "dati sul rapporto di lavoro del portiere",
                "denuncia immobile non locato",
                "denuncia di inizio attività",
                "denuncia di sinistro all'assicurazione",
                "dichiarazione di rapporto di lavoro",
                "diniego di rinnovo contratto di locazione ad uso abitativo di prima scadenza",
                "diniego di rinnovo di contratto ad uso non abitativo alla prima scadenza",
                "disciplina della sosta veicoli in cortile",
                "disdetta di locazione abitativa",
                "disdetta di locazione ad uso non abitativo",
                "dissenso dei condomini rispetto alle liti",
                "divieto di parcheggio di autoveicoli nel cortile condominiale",
                "divieto di immissione di fumo e odori",
                "divieto di emissione di rumori",
                "dizionario tecnico",
                "incarico di vendita all'agenzia",
                "lettera di sollecito per morosità",
                "lettera al portiere per il rinnovo della licenza",
                "lettera all'amministratore uscente per documentazione",
                "lettera di assunzione dell'incarico di amministratore",
                "lettera di un condomino per l'uso dell'ascensore",
                "lettera di contestazione al portiere",
                "lettera di dimissioni dell'amministratore",
                "lettera di licenziamento del portiere per inadempienze",
                "lettera di licenziamento del portiere per decisione assembleare",
                "lettera di trasmissione del verbale",
                "lettera di trasmissione verbale per lite",
                "locazione abitativa per studenti",
                "locazione abitativa (canale concertato)",
                "locazione per uso esclusivo ufficio",
                "prelazione per vendita di immobile",
                "recesso del conduttore da locazione di immobile ad uso diverso",
                "ricevuta d'affitto",
                "ricevuta di pagamento occupanti senza titolo",
                "richiesta all'amministratore di apertura conto corrente",
                "richiesta all'amministratore di visionare i documenti giustificativi delle spese",
                "richiesta di convocazione di assemblea per installazione di impianto ascensore",
                "richiesta di pagamento contributi condominiali",
                "ricorso per la nomina di un amministratore proposto da un condomino",
                "ricorso per la revoca dell'amministratore",
                "verbale di riconsegna",
                "verbale di assemblea di prima convocazione",
                "verbale di assemblea di seconda convocazione",
                "contratto di affitto di fondo rustico",
            },
            70};
    return {"studio",
            {
                "accettazione incarico di collaudo",
                "accettazione incarico pubblico",
                "avviso ai creditori",
                "avviso di presa in consegna anticipata delle opere",
                "certificato di esecuzione dei lavori",
                "certificazione sull'avvenuta pubblicazione degli avvisi ai creditori",
                "conferimento incarico al collaudo in corso d'opera",
                "conferimento incarico di collaudo",
                "dichiarazione sulle cessioni di credito",
                "disciplinare incarico lavori urbanistici",
                "disciplinare d'incarico per edifici pubblici",
                "disciplinare d'incarico per lavori privati",
                "invito all'impresa alla visita di collaudo",
                "invito alla firma del certificato di regolare esecuzione",
                "liberatoria istituti previdenziali e assicurativi",
                "relazione a struttura ultimata",
                "relazione, verbale di visita e certificato di collaudo",
                "relazione sul conto finale e certificato di regolare esecuzione",
                "richiesta certificazione lavori",
                "richiesta di pubblicazione avviso ai creditori",
                "verbale di presa in consegna provvisoria dei lavori",
            },
            30};
}

QString text(const char *folder, int number)
{
    QFile file(QStringLiteral(":/templates/%1/%2.txt")
                   .arg(QLatin1String(folder))
                   .arg(number, 2, 10, QLatin1Char('0')));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QList<Entry> build(List list)
{
    registerTemplateTexts();
    const ListContent listed = content(list);
    QList<Entry> entries;
    for (int k = 1; k <= listed.entries; ++k) {
        if (k <= listed.titles.size())
            entries.append({listed.titles.at(k - 1), text(listed.folder, k)});
        else
            entries.append(Entry());
    }
    return entries;
}

} // namespace

namespace TemplateLibrary {

const QList<Entry> &entries(List list)
{
    static const QList<Entry> homes = build(List::Homes);
    static const QList<Entry> studio = build(List::Studio);
    return list == List::Homes ? homes : studio;
}

} // namespace TemplateLibrary
