#pragma once

#include <QString>

#include <array>

// One outgoing row of a job card's ledger: an expense paid, each value held
// as the text shown in its field.
struct OutgoingRow
{
    QString sp;     // amount paid
    QString datsp;  // payment date, "gg/mm/aa"
    QString nfspe;  // the supplier's invoice number, free text
    QString tiposp; // expense type
    QString impsp;  // taxable amount
    QString spesp;  // non-taxable amount
    QString ivsp;   // VAT
    QString ritsp;  // withholding tax

    bool operator==(const OutgoingRow &) const = default;
    bool isExpense() const { return !sp.isEmpty(); }
};

// The fields in the order the outgoings file holds them.
inline constexpr std::array<QString OutgoingRow::*, 8> outgoingFieldOrder = {
    &OutgoingRow::sp,    &OutgoingRow::datsp, &OutgoingRow::nfspe, &OutgoingRow::tiposp,
    &OutgoingRow::impsp, &OutgoingRow::spesp, &OutgoingRow::ivsp,  &OutgoingRow::ritsp};

// The 100 outgoing rows of a job card; row n is element n - 1.
using OutgoingTable = std::array<OutgoingRow, 100>;
