#pragma once

#include <QByteArray>
#include <QStringList>

// The content checks the national exchange system applies to an invoice
// file before delivering it, from its published list of controls; each
// finding starts with the control's code. An empty list: nothing the system
// would reject on these controls.
namespace ExchangeChecks {

QStringList findings(const QByteArray &invoiceXml);

} // namespace ExchangeChecks
