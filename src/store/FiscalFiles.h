#pragma once

#include "store/FiscalData.h"

class DataFolder;

// The companion files of the electronic invoice: one record of texts each.
// A missing or unreadable file reads as empty data.
namespace FiscalFiles {

QString studioFileName();
QString customerFileName(const QString &nameKey);

StudioFiscalData readStudio(const DataFolder &folder);
bool writeStudio(const DataFolder &folder, const StudioFiscalData &data);

CustomerFiscalData readCustomer(const DataFolder &folder, const QString &nameKey);
bool writeCustomer(const DataFolder &folder, const QString &nameKey,
                   const CustomerFiscalData &data);

// The texts a customer's kind is stored as ("", "consumatore", "impresa").
QString kindText(CustomerKind kind);
CustomerKind kindOf(const QString &text);

} // namespace FiscalFiles
