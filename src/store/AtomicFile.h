#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file whole and atomically: the content goes to a temporary file
// beside it, which takes the old file's place only once written completely,
// so a failure at any point leaves the previous file as it was. A symbolic
// link in the file's place is removed first, so the write makes a regular
// file and never reaches the link's target.
namespace AtomicFile {

// False, with the system's words in `error` when given, when anything fails.
bool write(const QString &path, const QByteArray &content, QString *error = nullptr);

// Removes a symbolic link at the path; false when one is there and stays.
bool removeSymbolicLink(const QString &path);

} // namespace AtomicFile
