#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

class RegistryModel;
class Workspace;

// Invoice numbers are a sequence number of the year, "/" and the year's two
// digits ("3/07"). No counter is stored: the next number follows from the
// invoices already present in the customers' income files.
class InvoiceNumbering
{
public:
    InvoiceNumbering(Workspace &workspace, RegistryModel &registry);

    // The year of a payment date "gg/mm/aa": 2000 plus characters 7 and 8;
    // none when those are not two digits. Every two-digit year is read in
    // 2000-2099, so that invoices of 2030 and later are counted with their
    // own year.
    static std::optional<int> paymentYear(const QString &date);

    // Whether a stored invoice number is of the year: its last two
    // characters, read as a number, give the year's last two digits.
    static bool isOfYear(const QString &invoiceNumber, int year);
    // The last two characters of a stored invoice number, read as a number.
    static double yearDigits(const QString &invoiceNumber);
    // The same from the number's bytes in an income file.
    static double yearDigits(QByteArrayView invoiceNumber);

    // The number after `issued` invoices: issued + 1, "/", characters 7 and 8
    // of the payment date, blanks removed.
    static QString numberAfter(int issued, const QString &paymentDate);

    // Counts the issued invoices of the year in the income files of every
    // customer's job cards, up to each customer's first job card without
    // fee; the registry is brought back where it stood.
    int countIssued(int year);

private:
    Workspace &m_workspace;
    RegistryModel &m_registry;
};
