#include "store/Cp1252.h"

#include <algorithm>
#include <array>

namespace {

// Unicode code points of bytes 0x80 to 0x9F; 0 where the code page leaves the
// byte undefined. Those five bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D), met in
// files of other programs, stand for the control characters of the same
// code, so a text read and written back keeps them.
constexpr std::array<char16_t, 32> upperControlRange = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int byteFor(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < int(upperControlRange.size()); ++i) {
        if (upperControlRange[i] == u && u != 0)
            return 0x80 + i;
    }
    if (u >= 0x80 && u < 0xA0 && upperControlRange[u - 0x80] == 0)
        return u;
    return -1;
}

} // namespace

namespace Cp1252 {

QString decode(QByteArrayView bytes)
{
    // Below 0x80 the code page is ASCII, and most texts stay there.
    if (std::all_of(bytes.cbegin(), bytes.cend(), [](char b) { return (b & 0x80) == 0; }))
        return QString::fromLatin1(bytes);
    QString text;
    text.reserve(bytes.size());
    for (char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        if (byte >= 0x80 && byte < 0xA0 && upperControlRange[byte - 0x80] != 0)
            text.append(QChar(upperControlRange[byte - 0x80]));
        else
            text.append(QChar(char16_t(byte)));
    }
    return text;
}

QByteArray encode(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        const int b = byteFor(c);
        bytes.append(b < 0 ? '?' : char(b));
    }
    return bytes;
}

bool canEncode(QChar c)
{
    return byteFor(c) >= 0;
}

bool canEncode(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return canEncode(c); });
}

} // namespace Cp1252
