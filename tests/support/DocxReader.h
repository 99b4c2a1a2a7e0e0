#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reads back the parts of a written .docx package.
namespace DocxReader {

// The part's bytes; empty when the file or the part is missing.
QByteArray part(const QString &docxPath, const QString &partName);
// The names of the package's entries, in archive order.
QStringList entries(const QString &docxPath);

} // namespace DocxReader
