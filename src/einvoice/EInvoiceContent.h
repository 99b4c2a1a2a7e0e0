#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The content of one electronic invoice (FPR12, TD01), every amount in
// cents, every text already fit for the file.
struct EInvoiceParty
{
    QString vatNumber; // without the country code; empty when none
    QString taxCode;
    QString denomination; // a company or entity; else first name and surname
    QString firstName;
    QString surname;
    QString address;
    QString cap;
    QString town;
    QString province;
};

struct EInvoiceLine
{
    QString description;
    qint64 amount = 0;
    double vatRate = 0;
    QString nature; // only with a rate of 0
    bool withheld = false;
};

struct EInvoiceFund
{
    QString type; // TC04...
    double rate = 0;
    qint64 amount = 0;
    qint64 base = 0;
    double vatRate = 0;
    QString nature;
};

struct EInvoiceSummary
{
    double vatRate = 0;
    QString nature;
    qint64 taxable = 0;
    qint64 tax = 0;
    QString reference; // the rule that puts the amount outside VAT
};

struct EInvoiceWithholding
{
    QString type; // RT01 natural person or association, RT02 company
    qint64 amount = 0;
    double rate = 0;
};

struct EInvoiceContent
{
    QString recipientCode; // seven characters, "0000000" when none
    QString recipientPec;
    EInvoiceParty seller;
    QString regime;
    EInvoiceParty buyer;
    QDate date;
    QString number;
    std::optional<EInvoiceWithholding> withholding;
    qint64 stamp = 0; // the virtual stamp duty, 0 when none is due
    std::optional<EInvoiceFund> fund;
    qint64 total = 0;
    qint64 rounding = 0; // total minus the sum of the parts
    QString note;        // the wording a regime asks for
    QList<EInvoiceLine> lines;
    QList<EInvoiceSummary> summary;
    QString paymentMethod;
    qint64 due = 0;
};
