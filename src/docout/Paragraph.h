#pragma once

#include "docout/Alignment.h"
#include "docout/Run.h"

#include <QList>

// A paragraph of the document: its runs, its alignment and the font of its
// paragraph mark, which gives an empty paragraph (a blank line) its height.
struct Paragraph
{
    QList<Run> runs;
    Alignment alignment = Alignment::Left;
    QString markFontName = BaseFont::name();
    double markFontSize = BaseFont::size;

    bool isEmpty() const { return runs.isEmpty(); }
    // The text of every run, a page break counting as a form feed.
    QString text() const;
};
