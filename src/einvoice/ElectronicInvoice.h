#pragma once

#include "einvoice/EInvoiceRequest.h"

#include <QString>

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

    static Outcome write(const EInvoiceRequest &request, const QString &dataFolderPath);
};
