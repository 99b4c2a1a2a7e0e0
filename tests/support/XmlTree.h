#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

// A small element tree of an XML file, for reading what a test produced:
// element names without prefix, text of leaf elements.
struct XmlTree
{
    QString name;
    QString text;
    QList<std::shared_ptr<XmlTree>> children;

    static std::shared_ptr<XmlTree> parse(const QByteArray &xml);

    // The first descendant along a path of names ("A/B/C"); null when none.
    const XmlTree *find(const QString &path) const;
    // Every descendant along the path.
    QList<const XmlTree *> all(const QString &path) const;
    // The text at the path, empty when missing.
    QString value(const QString &path) const;
    bool has(const QString &path) const { return find(path) != nullptr; }
};
