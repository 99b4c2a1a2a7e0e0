#pragma once

#include "stats/PeriodFigures.h"

#include <QDate>
#include <QString>

class DocumentBuilder;
struct StudioSettings;

// The documents of the statistics window, each composed into the builder
// from its start; the caller finishes or saves it.
namespace StatisticsDocuments {

// The result print: the letterhead and the last result, justified.
void composeResult(DocumentBuilder &document, const StudioSettings &studio, const QString &result);

// The yearly certification of the withholdings made on one supplier's
// invoices: the studio as withholding agent, the supplier as addressee, a
// row for every invoice with withholding, the totals, the date and the
// place for the stamp and signature.
void composeCertification(DocumentBuilder &document, const StudioSettings &studio,
                          const CardFields &supplier, const QList<CertificationRow> &rows, int year,
                          const QDate &today);
QString certificationName(int year, const CardFields &supplier);

// The list of every customer ("clienti") or supplier ("fornitori") with
// their sums of the period, one row per name of the list, in list order.
void composeNameList(DocumentBuilder &document, const StudioSettings &studio, const QString &kind,
                     const QList<NameSums> &names);

} // namespace StatisticsDocuments
