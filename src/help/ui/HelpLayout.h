#pragma once

#include <QSize>

#include <optional>

class ClsResize;
class QWidget;

// How a help window takes its place: built at its design size, sized to 75
// percent of the screen and centred, then given its own size, keeping the
// top (and the left, unless a left is given), with its controls following
// every resize.
namespace HelpLayout {

// Twips as the windows were measured, in pixels.
constexpr int pixels(int twips)
{
    return twips / 15;
}

ClsResize *apply(QWidget *window, QSize size, std::optional<int> left = std::nullopt);

} // namespace HelpLayout
