#pragma once

#include "store/RegistryFiles.h"

#include <QList>
#include <QString>

// The taxable, VAT and non-taxable sums of one name over the period, in
// cents, with the contact card fields the lists and certifications show.
struct NameSums
{
    CardFields contact; // empty when the contact card cannot be read
    qint64 taxable = 0;
    qint64 vat = 0;
    qint64 nonTaxable = 0;
};

// A purchase invoice of the period with withholding: its texts as stored.
struct CertificationRow
{
    QString invoiceNumber;
    QString date;
    QString amount;
    QString taxable;
    QString nonTaxable;
    QString vat;
    QString withholding;
};

// What the income ledgers of every customer hold for the period (leggientrate).
struct IncomeFigures
{
    qint64 total = 0;
    qint64 invoiced = 0;
    qint64 vat = 0;
    qint64 withholding = 0; // suffered
    int invoicedCount = 0;
    int notInvoicedCount = 0;
    // One entry per customer, in list order (element 0 is position 1).
    QList<NameSums> names;
};

// What the outgoings ledgers of every supplier hold for the period (leggiuscite).
struct OutgoingFigures
{
    qint64 total = 0;
    qint64 vat = 0;
    qint64 withholding = 0; // made
    // One entry per supplier, in list order (element 0 is position 1).
    QList<NameSums> names;
    // The certification rows of each supplier, parallel to names.
    QList<QList<CertificationRow>> certifications;
};
