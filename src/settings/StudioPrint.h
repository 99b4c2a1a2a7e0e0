#pragma once

#include <QDateTime>
#include <QString>

class DocumentBuilder;
struct StudioSettings;

// The print of the studio window: the identity, the general settings and the
// two preset lists as tables, without letterhead. The percentages printed
// are the ones typed (percassa, periva, perrit of the settings given).
namespace StudioPrint {

// "dati dello studio 2026-12-12 10.31"
QString documentName(const QDateTime &when);

// Starts a new document and composes the print; the caller finishes it.
void compose(DocumentBuilder &document, const StudioSettings &shown,
             const QDateTime &when = QDateTime::currentDateTime());

} // namespace StudioPrint
