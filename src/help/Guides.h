#pragma once

#include <QList>
#include <QString>

// The fourteen guides of the help, in the order the summary lists them and
// the whole guide prints them: the window that shows each one, its title and
// its text, built into the program.
namespace Guides {

struct Guide
{
    QString window; // "guidastudio"
    QString title;  // "Finestra DATI DELLO STUDIO"
};

const QList<Guide> &all();
// The guide a window shows; null when the name is not a guide's.
const Guide *find(const QString &window);
// The text of a guide, one block.
QString text(const QString &window);

} // namespace Guides
