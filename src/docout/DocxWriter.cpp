#include "docout/DocxWriter.h"

#include "docout/DocumentXml.h"
#include "docout/DocxParts.h"
#include "docout/ZipArchive.h"
#include "store/DataFolder.h"

#include <QSaveFile>

bool DocxWriter::write(const Document &document, const QString &path)
{
    const std::optional<QByteArray> package = ZipArchive::pack({
        {QStringLiteral("[Content_Types].xml"), DocxParts::contentTypes()},
        {QStringLiteral("_rels/.rels"), DocxParts::packageRelationships()},
        {QStringLiteral("word/document.xml"), DocumentXml::of(document)},
        {QStringLiteral("word/_rels/document.xml.rels"), DocxParts::documentRelationships()},
        {QStringLiteral("word/styles.xml"), DocxParts::styles()},
        {QStringLiteral("word/settings.xml"), DocxParts::settings()},
    });
    if (!package)
        return false;
    if (!DataFolder::removeSymbolicLink(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(*package) != package->size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
