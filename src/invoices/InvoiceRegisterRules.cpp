#include "invoices/InvoiceRegisterRules.h"

#include "accounts/InvoiceNumbering.h"
#include "shell/Money.h"

#include <cmath>

namespace {

// Amounts are compared in millionths of a euro, so that a difference of
// exactly half a cent is seen as such and rounds up.
constexpr qint64 microsPerCent = 10'000;

qint64 micros(const QString &amount)
{
    const auto value = Money::parse(amount);
    return value ? std::llround(*value * 1e6) : 0;
}

qint64 floorDivide(qint64 value, qint64 divisor)
{
    const qint64 quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

} // namespace

namespace InvoiceRegisterRules {

bool isIssuedIn(const QString &invoiceNumber, int year)
{
    return InvoiceNumbering::isOfYear(invoiceNumber, year);
}

bool isPaidIn(const QString &invoiceNumber, const QString &date, int year)
{
    return !invoiceNumber.isEmpty() && !date.isEmpty() &&
           Money::leadingNumber(date.right(2)) == year - 2000;
}

qint64 roundingCents(const QString &total, const QStringList &parts)
{
    qint64 rest = micros(total);
    for (const QString &part : parts)
        rest -= micros(part);
    return floorDivide(rest + microsPerCent / 2, microsPerCent);
}

qint64 cents(const QString &amount)
{
    return Money::parseCents(amount).value_or(0);
}

VatBalance vatBalance(qint64 paidVatCents, qint64 issuedVatCents)
{
    const qint64 balance = paidVatCents - issuedVatCents;
    return {Money::formatCents(balance), balance < 0 ? QStringLiteral("Iva a debito euro")
                                                     : QStringLiteral("Iva a credito euro")};
}

QString withholding(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("0,00") : text;
}

} // namespace InvoiceRegisterRules
