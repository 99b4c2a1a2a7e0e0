#pragma once

#include "docout/TableFormat.h"

#include <QString>

// How a table format looks, drawn with direct formatting (borders, shading,
// bold) so the file needs no table styles.
struct TableLook
{
    struct Border
    {
        // A border style of the file format ("single"), or "nil" for none.
        QString style;
        // In eighths of a point.
        int size = 0;
        QString colour;
    };

    Border top;
    Border left;
    Border bottom;
    Border right;
    Border insideHorizontal;
    Border insideVertical;
    // Drawn under the header row; style "nil" when the header has none.
    Border headerRule;
    // Fill colour of the header row, empty for none.
    QString headerFill;
    bool headerBold = false;
    // Repeat the header row at the top of every page the table runs on.
    bool repeatHeader = false;

    static TableLook forFormat(TableFormat format);
};
