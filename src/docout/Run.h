#pragma once

#include "docout/BaseFont.h"

#include <QString>

// A piece of a paragraph in one font. A run is either text (which may hold
// tabs, and vertical tabs for line breaks) or a page break.
struct Run
{
    QString text;
    QString fontName = BaseFont::name();
    double fontSize = BaseFont::size;
    bool bold = false;
    bool pageBreak = false;

    bool operator==(const Run &) const = default;
};
