#include "docout/DocxParts.h"

#include "docout/BaseFont.h"

#include <QXmlStreamWriter>

#include <functional>

namespace {

const QString wordNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString relationshipTypes =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");

QByteArray xml(const std::function<void(QXmlStreamWriter &)> &body)
{
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.writeStartDocument(QStringLiteral("1.0"), true);
    body(writer);
    writer.writeEndDocument();
    return out;
}

void attributes(QXmlStreamWriter &writer, std::initializer_list<std::pair<QString, QString>> list)
{
    for (const auto &[name, value] : list)
        writer.writeAttribute(wordNamespace, name, value);
}

void wordElement(QXmlStreamWriter &writer, const QString &name,
                 std::initializer_list<std::pair<QString, QString>> list)
{
    writer.writeEmptyElement(wordNamespace, name);
    attributes(writer, list);
}

QByteArray relationships(std::initializer_list<std::pair<QString, QString>> typesAndTargets)
{
    return xml([&](QXmlStreamWriter &w) {
        w.writeDefaultNamespace(
            QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships"));
        w.writeStartElement(QStringLiteral("Relationships"));
        int id = 0;
        for (const auto &[type, target] : typesAndTargets) {
            w.writeEmptyElement(QStringLiteral("Relationship"));
            w.writeAttribute(QStringLiteral("Id"), QStringLiteral("rId%1").arg(++id));
            w.writeAttribute(QStringLiteral("Type"), relationshipTypes + type);
            w.writeAttribute(QStringLiteral("Target"), target);
        }
        w.writeEndElement();
    });
}

} // namespace

QByteArray DocxParts::contentTypes()
{
    return xml([](QXmlStreamWriter &w) {
        w.writeDefaultNamespace(
            QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types"));
        w.writeStartElement(QStringLiteral("Types"));
        const auto byExtension = [&w](const QString &extension, const QString &type) {
            w.writeEmptyElement(QStringLiteral("Default"));
            w.writeAttribute(QStringLiteral("Extension"), extension);
            w.writeAttribute(QStringLiteral("ContentType"), type);
        };
        const auto byPart = [&w](const QString &part, const QString &type) {
            w.writeEmptyElement(QStringLiteral("Override"));
            w.writeAttribute(QStringLiteral("PartName"), part);
            w.writeAttribute(QStringLiteral("ContentType"),
                             QStringLiteral("application/vnd.openxmlformats-officedocument."
                                            "wordprocessingml.") +
                                 type + QStringLiteral("+xml"));
        };
        byExtension(QStringLiteral("rels"),
                    QStringLiteral("application/vnd.openxmlformats-package.relationships+xml"));
        byExtension(QStringLiteral("xml"), QStringLiteral("application/xml"));
        byPart(QStringLiteral("/word/document.xml"), QStringLiteral("document.main"));
        byPart(QStringLiteral("/word/styles.xml"), QStringLiteral("styles"));
        byPart(QStringLiteral("/word/settings.xml"), QStringLiteral("settings"));
        w.writeEndElement();
    });
}

QByteArray DocxParts::packageRelationships()
{
    return relationships({{QStringLiteral("officeDocument"), QStringLiteral("word/document.xml")}});
}

QByteArray DocxParts::documentRelationships()
{
    return relationships({{QStringLiteral("styles"), QStringLiteral("styles.xml")},
                          {QStringLiteral("settings"), QStringLiteral("settings.xml")}});
}

QByteArray DocxParts::styles()
{
    return xml([](QXmlStreamWriter &w) {
        const QString font = BaseFont::name();
        const QString size = QString::number(qRound(BaseFont::size * 2));
        w.writeNamespace(wordNamespace, QStringLiteral("w"));
        w.writeStartElement(wordNamespace, QStringLiteral("styles"));
        w.writeStartElement(wordNamespace, QStringLiteral("docDefaults"));
        w.writeStartElement(wordNamespace, QStringLiteral("rPrDefault"));
        w.writeStartElement(wordNamespace, QStringLiteral("rPr"));
        wordElement(w, QStringLiteral("rFonts"),
                    {{QStringLiteral("ascii"), font},
                     {QStringLiteral("eastAsia"), font},
                     {QStringLiteral("hAnsi"), font},
                     {QStringLiteral("cs"), font}});
        wordElement(w, QStringLiteral("sz"), {{QStringLiteral("val"), size}});
        wordElement(w, QStringLiteral("szCs"), {{QStringLiteral("val"), size}});
        wordElement(w, QStringLiteral("lang"),
                    {{QStringLiteral("val"), QStringLiteral("it-IT")},
                     {QStringLiteral("eastAsia"), QStringLiteral("it-IT")},
                     {QStringLiteral("bidi"), QStringLiteral("ar-SA")}});
        w.writeEndElement();
        w.writeEndElement();
        w.writeStartElement(wordNamespace, QStringLiteral("pPrDefault"));
        w.writeStartElement(wordNamespace, QStringLiteral("pPr"));
        wordElement(w, QStringLiteral("spacing"),
                    {{QStringLiteral("after"), QStringLiteral("0")},
                     {QStringLiteral("line"), QStringLiteral("240")},
                     {QStringLiteral("lineRule"), QStringLiteral("auto")}});
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();

        w.writeStartElement(wordNamespace, QStringLiteral("style"));
        attributes(w, {{QStringLiteral("type"), QStringLiteral("paragraph")},
                       {QStringLiteral("default"), QStringLiteral("1")},
                       {QStringLiteral("styleId"), QStringLiteral("Normal")}});
        wordElement(w, QStringLiteral("name"), {{QStringLiteral("val"), QStringLiteral("Normal")}});
        w.writeEmptyElement(wordNamespace, QStringLiteral("qFormat"));
        w.writeEndElement();

        w.writeStartElement(wordNamespace, QStringLiteral("style"));
        attributes(w, {{QStringLiteral("type"), QStringLiteral("table")},
                       {QStringLiteral("default"), QStringLiteral("1")},
                       {QStringLiteral("styleId"), QStringLiteral("TableNormal")}});
        wordElement(w, QStringLiteral("name"),
                    {{QStringLiteral("val"), QStringLiteral("Normal Table")}});
        w.writeEmptyElement(wordNamespace, QStringLiteral("semiHidden"));
        w.writeStartElement(wordNamespace, QStringLiteral("tblPr"));
        wordElement(w, QStringLiteral("tblInd"),
                    {{QStringLiteral("w"), QStringLiteral("0")},
                     {QStringLiteral("type"), QStringLiteral("dxa")}});
        w.writeStartElement(wordNamespace, QStringLiteral("tblCellMar"));
        for (const QString &side : {QStringLiteral("top"), QStringLiteral("left"),
                                    QStringLiteral("bottom"), QStringLiteral("right")}) {
            const bool across = side == QLatin1String("left") || side == QLatin1String("right");
            wordElement(
                w, side,
                {{QStringLiteral("w"), across ? QStringLiteral("108") : QStringLiteral("0")},
                 {QStringLiteral("type"), QStringLiteral("dxa")}});
        }
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();

        w.writeEndElement();
    });
}

QByteArray DocxParts::settings()
{
    return xml([](QXmlStreamWriter &w) {
        w.writeNamespace(wordNamespace, QStringLiteral("w"));
        w.writeStartElement(wordNamespace, QStringLiteral("settings"));
        wordElement(w, QStringLiteral("zoom"),
                    {{QStringLiteral("percent"), QStringLiteral("100")}});
        wordElement(w, QStringLiteral("defaultTabStop"),
                    {{QStringLiteral("val"), QStringLiteral("708")}});
        wordElement(w, QStringLiteral("characterSpacingControl"),
                    {{QStringLiteral("val"), QStringLiteral("doNotCompress")}});
        w.writeStartElement(wordNamespace, QStringLiteral("compat"));
        wordElement(
            w, QStringLiteral("compatSetting"),
            {{QStringLiteral("name"), QStringLiteral("compatibilityMode")},
             {QStringLiteral("uri"), QStringLiteral("http://schemas.microsoft.com/office/word")},
             {QStringLiteral("val"), QStringLiteral("15")}});
        w.writeEndElement();
        w.writeEndElement();
    });
}
