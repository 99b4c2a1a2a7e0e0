#pragma once

// The looks a table can take, numbered as word processors number their
// table formats.
enum class TableFormat
{
    Plain = 0, // a thin grid
    Grid = 4,  // a full thin grid with a bold shaded header row
    Rules = 9, // horizontal rules only, a shaded header row and a heavier rule under it
};
