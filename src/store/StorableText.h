#pragma once

#include <QList>
#include <QString>

// The data files hold their texts in Windows-1252: a character outside it
// (a "Ł", a "✓", an emoji) cannot be stored and would come back as another
// one. Before a save writes anything, the texts it writes are checked here,
// so that the user learns which field and which character to change.
namespace StorableText {

// A text as typed, with the name the user knows its field by.
struct Field
{
    QString caption;
    QString text;
};

// The message refusing the save at the first field holding a character the
// files cannot hold, naming field and character; empty when all can be stored.
QString refusal(const QList<Field> &fields);

} // namespace StorableText
