#pragma once

#include <QList>
#include <QString>

// The document templates built into the program, in two numbered lists: for
// homes and condominiums (69 templates, then one empty entry) and for the
// professional studio (21 templates, then nine empty entries). A text's
// lines end with a carriage return and a line feed; runs of underscores
// mark where the user writes.
namespace TemplateLibrary {

enum class List
{
    Homes = 1, // List1
    Studio,    // List2
};

struct Entry
{
    QString title;
    QString text;
};

// Every entry of the list, entry 1 first.
const QList<Entry> &entries(List list);

} // namespace TemplateLibrary
