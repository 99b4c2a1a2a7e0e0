#pragma once

#include "invoices/InvoiceRegisterEntries.h"

#include <QList>

class RegistryModel;
class Workspace;

// Collects the invoices of every job card with the registry walk, up to each
// name's first job card without fee: the invoices issued from the customers'
// income files, the purchase invoices paid from the suppliers' outgoings
// files. Every year is collected at once, in the walk's order, so that the
// registers can change year without reading the files again; yearOf picks
// those of one year. The registry is brought back where it stood.
namespace InvoiceRegisterGathering {

// Income rows with an invoice number, each name's rows in file order up to
// the first row without amount.
QList<IssuedInvoice> issued(Workspace &workspace, RegistryModel &registry);
// Outgoings rows with the supplier's invoice number, all 100 rows of each file.
QList<PaidInvoice> paid(Workspace &workspace, RegistryModel &registry);

// The entries of a year, in order, at most `limit`; `more` tells whether
// there were others past the limit.
QList<IssuedInvoice> yearOf(const QList<IssuedInvoice> &all, int year, int limit, bool &more);
QList<PaidInvoice> yearOf(const QList<PaidInvoice> &all, int year, int limit, bool &more);

} // namespace InvoiceRegisterGathering
