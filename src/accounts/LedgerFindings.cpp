#include "accounts/LedgerFindings.h"

namespace {

using Icon = Dialogs::Icon;

// Row numbers follow "n." after one blank.
QString numbered(int row)
{
    return QStringLiteral(" ") + QString::number(row);
}

std::optional<LedgerFinding> incomeFinding(const IncomeTable &rows)
{
    if (rows[0].acc.isEmpty())
        return LedgerFinding{Icon::Critical,
                             QStringLiteral("Immettere almeno un importo per le entrate."),
                             QStringLiteral("immettere almeno un importo per le entrate")};
    for (int j = 1; j <= int(rows.size()) && !rows[j - 1].acc.isEmpty(); ++j) {
        const IncomeRow &row = rows[j - 1];
        const QString n = numbered(j);
        if (row.datacc.isEmpty())
            return LedgerFinding{Icon::Information,
                                 QStringLiteral("Digitare la data dell'entrata n.") + n,
                                 QStringLiteral("digitare la data dell'entrata n.") + n};
        if (row.impon.isEmpty())
            return LedgerFinding{
                Icon::Information,
                QStringLiteral("Digitare il valore dell'imponibile dell'entrata n.") + n +
                    QStringLiteral(" (puoi farlo in un secondo momento)."),
                QStringLiteral("digitare il valore dell'imponibile dell'entrata n.") + n +
                    QStringLiteral(" (puoi farlo in un secondo momento)")};
        if (row.iv.isEmpty())
            return LedgerFinding{
                Icon::Information,
                QStringLiteral("Digitare il valore dell'iva dell'entrata n.") + n +
                    QStringLiteral(" (puoi farlo in un secondo momento o puoi usare il tasto "
                                   "'C')."),
                QStringLiteral("digitare il valore dell'iva dell'entrata n.") + n +
                    QStringLiteral(" (usa il tasto 'C')")};
        if (row.spe.isEmpty() && row.cass.isEmpty() && row.rit.isEmpty())
            return LedgerFinding{
                Icon::Information,
                QStringLiteral("Digitare il valore delle spese, la percentuale della cassa "
                               "nazionale e il valore della ritenuta, se ricorrono per "
                               "l'entrata n.") +
                    n,
                QStringLiteral("digitare le spese, la cassa nazionale e la ritenuta, se "
                               "ricorrono per l'entrata n.") +
                    n};
        if (row.nf.isEmpty())
            return LedgerFinding{
                Icon::Information,
                QStringLiteral("Calcola automaticamente i dati della fattura dell'entrata n.") + n +
                    QStringLiteral(" (puoi farlo in un secondo momento usando il tasto "
                                   "'fattura')."),
                QStringLiteral("calcola automaticamente i dati della fattura dell'entrata n.") + n +
                    QStringLiteral(" (usa il tasto 'fattura')")};
    }
    return std::nullopt;
}

std::optional<LedgerFinding> outgoingFinding(const OutgoingTable &rows)
{
    if (rows[0].sp.isEmpty())
        return LedgerFinding{Icon::Critical,
                             QStringLiteral("Digitare almeno un importo per le uscite."),
                             QStringLiteral("digitare almeno un importo per le uscite")};
    for (int j = 1; j <= int(rows.size()) && !rows[j - 1].sp.isEmpty(); ++j) {
        const OutgoingRow &row = rows[j - 1];
        const QString n = numbered(j);
        if (row.datsp.isEmpty())
            return LedgerFinding{Icon::Critical,
                                 QStringLiteral("Digitare la data della spesa n.") + n,
                                 QStringLiteral("digitare la data della spesa n.") + n};
        if (row.nfspe.isEmpty())
            return LedgerFinding{Icon::Critical,
                                 QStringLiteral("Digitare il numero della fattura (rilevante per "
                                                "il saldo dell'iva e per le statistiche)."),
                                 QStringLiteral("digitare il numero della fattura (rilevante per "
                                                "il saldo dell'iva e per le statistiche)")};
        if (row.tiposp.isEmpty())
            return LedgerFinding{
                Icon::Information,
                QStringLiteral("Scegliere o digitare la tipologia della spesa n.") + n,
                QStringLiteral("scegliere o digitare la tipologia della spesa n.") + n};
        if (row.impsp.isEmpty())
            return LedgerFinding{
                Icon::Critical,
                QStringLiteral("Digitare il valore dell'imponibile della spesa n.") + n,
                QStringLiteral("digitare il valore dell'imponibile della spesa n.") + n};
        if (row.ivsp.isEmpty())
            return LedgerFinding{Icon::Critical,
                                 QStringLiteral("Digitare il valore dell'iva della spesa n.") + n,
                                 QStringLiteral("digitare il valore dell'iva della spesa n.") + n};
    }
    return std::nullopt;
}

} // namespace

namespace LedgerFindings {

std::optional<LedgerFinding> first(NameKind kind, const IncomeTable &income,
                                   const OutgoingTable &outgoings)
{
    return kind == NameKind::Customer ? incomeFinding(income) : outgoingFinding(outgoings);
}

} // namespace LedgerFindings
