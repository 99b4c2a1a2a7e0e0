#pragma once

#include <QString>

// The font every document starts with, until the printing window sets
// another one.
namespace BaseFont {

inline QString name()
{
    return QStringLiteral("Century Gothic");
}

inline constexpr double size = 12;

} // namespace BaseFont
