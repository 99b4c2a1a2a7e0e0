#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The studio's data files are in the Windows-1252 code page, one byte per
// character. Qt has no codec for it (Latin-1 differs in 0x80-0x9F, where
// "€", "“" and "”" live), so the table is ours.
namespace Cp1252 {

QString decode(QByteArrayView bytes);
// Characters the code page lacks become "?".
QByteArray encode(const QString &text);
bool canEncode(QChar c);
bool canEncode(const QString &text);

} // namespace Cp1252
