#pragma once

#include "shell/FrameTable.h"

#include <QIcon>

// The pictures of the toolbar: one drawn style for every position, the ten
// windows as numbered tabs in their own colours.
namespace ToolbarIcons {
// The picture of a toolbar position: positions 1 to 4 and 22 to 24 always
// show open, save, delete, print, check, clear and exit, whatever they do in
// a window; the others show their action.
QIcon icon(int position, FrameAction action);
} // namespace ToolbarIcons
