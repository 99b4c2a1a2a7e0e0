#pragma once

#include "docout/Alignment.h"

#include <QString>

// The text of one table cell; a carriage return or line feed in it starts a
// new paragraph inside the cell.
struct TableCell
{
    QString text;
    Alignment alignment = Alignment::Left;
};
