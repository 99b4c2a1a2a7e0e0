#include "XmlTree.h"

#include <QStringList>
#include <QXmlStreamReader>

std::shared_ptr<XmlTree> XmlTree::parse(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    auto root = std::make_shared<XmlTree>();
    QList<XmlTree *> open{root.get()};
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            auto node = std::make_shared<XmlTree>();
            node->name = reader.name().toString();
            open.last()->children.append(node);
            open.append(node.get());
        } else if (reader.isEndElement()) {
            open.removeLast();
        } else if (reader.isCharacters() && !reader.isWhitespace()) {
            open.last()->text += reader.text();
        }
    }
    if (reader.hasError())
        return nullptr;
    return root;
}

QList<const XmlTree *> XmlTree::all(const QString &path) const
{
    QList<const XmlTree *> level{this};
    for (const QString &name : path.split(u'/')) {
        QList<const XmlTree *> next;
        for (const XmlTree *node : level) {
            for (const auto &child : node->children) {
                if (child->name == name)
                    next.append(child.get());
            }
        }
        level = next;
    }
    return level;
}

const XmlTree *XmlTree::find(const QString &path) const
{
    const QList<const XmlTree *> found = all(path);
    return found.isEmpty() ? nullptr : found.first();
}

QString XmlTree::value(const QString &path) const
{
    const XmlTree *node = find(path);
    return node ? node->text : QString();
}
