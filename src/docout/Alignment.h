#pragma once

// Paragraph alignment, numbered with Word's codes so that the numbers the
// printing windows use (2 right, 3 justified) keep their meaning.
enum class Alignment
{
    Left = 0,
    Centre = 1,
    Right = 2,
    Justified = 3
};
