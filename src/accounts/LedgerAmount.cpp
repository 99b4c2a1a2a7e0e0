#include "accounts/LedgerAmount.h"

#include "shell/Money.h"

#include <cmath>

namespace LedgerAmount {

std::optional<double> value(const QString &text)
{
    return Money::parse(text);
}

double valueOrZero(const QString &text)
{
    return value(text).value_or(0);
}

bool isReadable(const QString &text)
{
    return text.isEmpty() || value(text).has_value();
}

std::optional<qint64> cents(const QString &text)
{
    if (text.isEmpty())
        return 0;
    // Within the largest amount the double holds every cent.
    const auto amount = value(text);
    if (!amount)
        return std::nullopt;
    return qint64(std::floor(*amount * 100 + 0.5));
}

QString printed(const QString &text)
{
    const auto amount = value(text);
    return amount ? Money::format(*amount) : text;
}

} // namespace LedgerAmount
