#include "docout/DocxWriter.h"

#include "docout/DocumentXml.h"
#include "docout/DocxParts.h"
#include "docout/ZipArchive.h"
#include "store/AtomicFile.h"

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
    return AtomicFile::write(path, *package);
}
