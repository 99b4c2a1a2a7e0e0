#include "einvoice/LatinText.h"

namespace LatinText {

QString of(const QString &text, int maxLength)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0))
            out += u' ';
        else if (u <= 0xFF)
            out += c;
        else if (u == 0x2018 || u == 0x2019 || u == 0x201A)
            out += u'\'';
        else if (u == 0x201C || u == 0x201D || u == 0x201E)
            out += u'"';
        else if (u == 0x2013 || u == 0x2014)
            out += u'-';
        else if (u == 0x2026)
            out += QStringLiteral("...");
        else if (u == 0x20AC)
            out += QStringLiteral("EUR");
        else
            out += u'?';
    }
    return out.simplified().left(maxLength).trimmed();
}

} // namespace LatinText
