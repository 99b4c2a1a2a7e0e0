#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

// Fixture data folders kept in the studio's byte format under tests/fixtures.
namespace Fixtures {

// The path of a fixture file or folder.
QString path(const QString &relative);

// A fresh temporary copy of a fixture folder (or an empty folder when the
// name is empty), so a test may write into it.
std::unique_ptr<QTemporaryDir> copyOf(const QString &folder = QString());

QByteArray readBytes(const QString &filePath);
void writeBytes(const QString &filePath, const QByteArray &bytes);

} // namespace Fixtures
