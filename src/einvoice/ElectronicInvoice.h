#pragma once

#include "einvoice/EInvoiceRequest.h"

#include <QString>

#include <functional>

// Writes the electronic invoice of one invoice into the folder of the
// electronic invoices, or refuses with the list of what is missing or wrong;
// a refusal writes nothing.
class ElectronicInvoice
{
public:
    struct Outcome
    {
        bool written = false;
        QString path;    // the file written
        QString message; // the refusal or failure, in Italian
    };

    // Asked when the folder already holds an electronic invoice of the same
    // number and date (sent again after a rejection, it takes a new file):
    // true writes another.
    using AnotherCheck = std::function<bool(const QString &existingFile)>;

    // A declined second copy is no failure: nothing written, no message.
    static Outcome write(const EInvoiceRequest &request, const QString &dataFolderPath,
                         const AnotherCheck &another = {});
};
