#include "shell/Money.h"

#include <algorithm>
#include <cmath>

namespace {

// The whole cents of an unsigned decimal number with a full stop ("1234.567"),
// rounded half up on the third decimal; nullopt when the whole part has more
// digits than a count of cents can hold.
std::optional<qint64> decimalCents(QStringView digits)
{
    const qsizetype point = digits.indexOf(u'.');
    QStringView whole = point < 0 ? digits : digits.left(point);
    const QStringView fraction = point < 0 ? QStringView() : digits.mid(point + 1);
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole = whole.mid(1);
    if (whole.size() > 16)
        return std::nullopt;
    const auto decimal = [&](qsizetype i) {
        return i < fraction.size() ? fraction[i].digitValue() : 0;
    };
    qint64 cents = (whole.isEmpty() ? 0 : whole.toLongLong()) * 100 + decimal(0) * 10 + decimal(1);
    if (decimal(2) >= 5)
        ++cents;
    return cents;
}

// The value in whole cents, rounded half away from zero on its shortest
// decimal form (15 significant digits). Values come from amounts within the
// largest, so their cents always fit.
qint64 toCents(double value)
{
    const double magnitude = std::fabs(value);
    const int integerDigits = magnitude >= 1 ? int(std::floor(std::log10(magnitude))) + 1 : 1;
    const int decimals = std::clamp(15 - integerDigits, 3, 15);
    const qint64 cents = decimalCents(QString::number(magnitude, 'f', decimals)).value_or(0);
    return value < 0 ? -cents : cents;
}

// An amount typed in Italian form, as a number with a full stop before the
// decimals ("-1234.56"), read exactly: no binary fraction in between.
struct ItalianAmount
{
    QString number;

    static std::optional<ItalianAmount> read(const QString &text);
    // Nullopt beyond the largest amount.
    std::optional<qint64> cents() const;
};

std::optional<ItalianAmount> ItalianAmount::read(const QString &text)
{
    const QString t = text.trimmed();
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
    return ItalianAmount{normal};
}

std::optional<qint64> ItalianAmount::cents() const
{
    QStringView digits(number);
    const bool negative = digits.startsWith(u'-');
    if (negative || digits.startsWith(u'+'))
        digits = digits.mid(1);
    const auto cents = decimalCents(digits);
    if (!cents || *cents > Money::maxCents)
        return std::nullopt;
    return negative ? -*cents : *cents;
}

} // namespace

namespace Money {

std::optional<double> parse(const QString &text)
{
    const auto amount = ItalianAmount::read(text);
    if (!amount || !amount->cents())
        return std::nullopt;
    return amount->number.toDouble();
}

std::optional<qint64> parseCents(const QString &text)
{
    const auto amount = ItalianAmount::read(text);
    return amount ? amount->cents() : std::nullopt;
}

double roundToCents(double value)
{
    return double(toCents(value)) / 100.0;
}

QString format(double value, Grouping grouping)
{
    return formatCents(toCents(value), grouping);
}

QString formatCents(qint64 cents, Grouping grouping)
{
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
