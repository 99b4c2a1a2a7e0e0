#include "shell/Money.h"

#include <algorithm>
#include <cmath>

namespace {

// The value in whole cents, rounded half away from zero on its shortest
// decimal form (15 significant digits).
qint64 toCents(double value)
{
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);
    const int integerDigits = magnitude >= 1 ? int(std::floor(std::log10(magnitude))) + 1 : 1;
    const int decimals = std::clamp(15 - integerDigits, 3, 15);
    const QString text = QString::number(magnitude, 'f', decimals);
    const qsizetype point = text.indexOf(u'.');
    const QString whole = point < 0 ? text : text.left(point);
    const QString fraction = (point < 0 ? QString() : text.mid(point + 1)).leftJustified(3, u'0');
    qint64 cents = whole.toLongLong() * 100 + fraction.left(2).toLongLong();
    if (fraction.at(2) >= u'5')
        ++cents;
    return negative ? -cents : cents;
}

} // namespace

namespace Money {

std::optional<double> parse(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    QString normal;
    bool comma = false;
    bool digit = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c.isDigit() && c.unicode() < 128) {
            normal.append(c);
            digit = true;
        } else if (c == u'.') {
            if (comma)
                return std::nullopt;
        } else if (c == u',') {
            if (comma)
                return std::nullopt;
            comma = true;
            normal.append(u'.');
        } else if ((c == u'-' || c == u'+') && i == 0) {
            normal.append(c);
        } else {
            return std::nullopt;
        }
    }
    if (!digit)
        return std::nullopt;
    bool ok = false;
    const double value = normal.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

double roundToCents(double value)
{
    return double(toCents(value)) / 100.0;
}

QString format(double value, Grouping grouping)
{
    const qint64 cents = toCents(value);
    const qint64 magnitude = cents < 0 ? -cents : cents;
    QString whole = QString::number(magnitude / 100);
    if (grouping == Grouping::Thousands) {
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, u'.');
    }
    const QString fraction = QString::number(magnitude % 100).rightJustified(2, u'0');
    return (cents < 0 ? QStringLiteral("-") : QString()) + whole + u',' + fraction;
}

double leadingNumber(const QString &text)
{
    QString digits;
    bool point = false;
    bool any = false;
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && (text.at(i) == u' ' || text.at(i) == u'\t' ||
                                   text.at(i) == u'\n' || text.at(i) == u'\r'))
            ++i;
    };
    skipBlanks();
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) {
        digits.append(text.at(i));
        ++i;
    }
    for (; i < text.size(); ++i) {
        skipBlanks();
        if (i >= text.size())
            break;
        const QChar c = text.at(i);
        if (c >= u'0' && c <= u'9') {
            digits.append(c);
            any = true;
        } else if (c == u'.' && !point) {
            digits.append(c);
            point = true;
        } else {
            break;
        }
    }
    if (!any)
        return 0;
    return digits.toDouble();
}

} // namespace Money
