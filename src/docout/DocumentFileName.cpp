#include "docout/DocumentFileName.h"

#include <QDir>

namespace {

// Leaves room for " (nnnn).docx" under the 200 bytes a name may take.
constexpr qsizetype maxBaseBytes = 185;

bool isRefused(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"/\\:*?\"<>|").contains(c);
}

QString cutToBytes(const QString &text, qsizetype maxBytes)
{
    qsizetype bytes = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size();
        const qsizetype length = pair ? 2 : 1;
        const qsizetype size = text.mid(end, length).toUtf8().size();
        if (bytes + size > maxBytes)
            break;
        bytes += size;
        end += length;
    }
    return text.left(end);
}

} // namespace

QString DocumentFileName::safe(const QString &name)
{
    QString result;
    result.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            result += c;
            result += name.at(++i);
        } else {
            result += isRefused(c) || c.isSurrogate() ? QChar(u'-') : c;
        }
    }
    qsizetype start = 0;
    while (start < result.size() && (result.at(start) == u'.' || result.at(start).isSpace()))
        ++start;
    result = cutToBytes(result.mid(start), maxBaseBytes).trimmed();
    return result.isEmpty() ? QStringLiteral("documento") : result;
}

QString DocumentFileName::unused(const QDir &folder, const QString &name)
{
    const QString base = safe(name);
    QString candidate = base + QStringLiteral(".docx");
    for (int copy = 2; folder.exists(candidate); ++copy)
        candidate = base + QStringLiteral(" (%1).docx").arg(copy);
    return candidate;
}
