#pragma once

#include <QString>

#include <optional>

// An invoice issued to a customer, as its income row holds it.
struct IssuedInvoice
{
    QString customer;
    QString date;
    QString number;
    QString total;
    QString taxable;
    QString expenses;
    QString fund; // national-fund contribution
    QString vat;
    QString withholding; // "0,00" when the row has none
    // The total less its parts, in whole cents.
    qint64 rounding = 0;
};

// A purchase invoice paid to a supplier, as its outgoings row holds it.
struct PaidInvoice
{
    QString supplier;
    QString date;
    QString number; // the supplier's invoice number
    QString type;   // expense type
    QString total;
    QString taxable;
    QString nonTaxable;
    QString vat;
    QString withholding; // "0,00" when the row has none
    // The total less its parts, in whole cents; none when the total is empty.
    std::optional<qint64> rounding;
};
