#pragma once

#include <QString>

class QDir;

// Turns the name a printing window gives its document ("fattura 3/07 Rezev
// Uroze") into a file name that can stand in any file system and never
// replaces an earlier document.
namespace DocumentFileName {

// The name with every character a file name cannot hold ("/", "\", control
// characters, and ':*?"<>|' that other systems refuse) replaced by "-",
// without leading dots or blanks, and cut so that a file name made from it
// stays under 200 bytes. "documento" when nothing is left.
QString safe(const QString &name);

// The first file name of safe(name) + ".docx", safe(name) + " (2).docx",
// safe(name) + " (3).docx" ... that does not exist in the folder.
QString unused(const QDir &folder, const QString &name);

} // namespace DocumentFileName
