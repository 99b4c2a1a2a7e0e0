#pragma once

#include <QDate>
#include <QString>

// The folder "fatture elettroniche" of the data folder, where every
// electronic invoice is kept under the name the exchange system wants:
// "IT", the studio's VAT number, "_" and a progressive of five characters.
// A file is never overwritten: each new one takes the progressive after the
// highest already there for that VAT number.
class EInvoiceFolder
{
public:
    explicit EInvoiceFolder(const QString &dataFolderPath);

    QString path() const;
    // The next progressive, "00001" in an empty folder; empty when all the
    // five-digit progressives are taken.
    QString nextProgressive(const QString &vatNumber) const;
    static QString fileName(const QString &vatNumber, const QString &progressive);
    // The file of the studio's VAT number that already holds the invoice of
    // that number and date; empty when none does.
    QString fileHolding(const QString &vatNumber, const QString &number, const QDate &date) const;

    // Writes the file whole (a failed write leaves nothing); false when the
    // name is taken or anything fails.
    bool write(const QString &fileName, const QByteArray &content) const;

private:
    QString m_dataFolderPath;
};
