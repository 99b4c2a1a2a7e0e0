#pragma once

#include <QString>

#include <array>

// One income row of a job card's ledger: a payment received and the figures
// of its invoice, each held as the text shown in its field.
struct IncomeRow
{
    QString acc;    // amount received, the invoice total
    QString datacc; // payment date, "gg/mm/aa"
    QString nf;     // invoice number "n/yy", empty while not invoiced
    QString impon;  // taxable amount
    QString spe;    // expenses not subject to VAT
    QString cass;   // national-fund contribution
    QString iv;     // VAT
    QString rit;    // withholding tax
    QString notes;  // free note of the payment

    bool operator==(const IncomeRow &) const = default;
    bool isPayment() const { return !acc.isEmpty(); }
    bool isInvoiced() const { return !nf.isEmpty(); }
};

// The fields in the order the income file holds them.
inline constexpr std::array<QString IncomeRow::*, 9> incomeFieldOrder = {
    &IncomeRow::acc,  &IncomeRow::datacc, &IncomeRow::nf,  &IncomeRow::impon, &IncomeRow::spe,
    &IncomeRow::cass, &IncomeRow::iv,     &IncomeRow::rit, &IncomeRow::notes};

// The 100 income rows of a job card; row n is element n - 1.
using IncomeTable = std::array<IncomeRow, 100>;
