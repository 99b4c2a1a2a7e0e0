#pragma once

#include <QString>

// A name key becomes part of file names ("Gestrum-" + name key + ...), so it
// must not hold folder separators or control characters, must fit the code
// page of the list files, and must leave its longest file name within the
// file system's 255-byte limit.
namespace NameKeyGuard {

inline constexpr int maxNameLength = 200;

// The Italian message that refuses the name, or an empty text when it is fine.
QString refusal(const QString &nameKey);

} // namespace NameKeyGuard
