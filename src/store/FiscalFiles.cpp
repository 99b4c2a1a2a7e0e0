#include "store/FiscalFiles.h"

#include "store/DataFolder.h"
#include "store/FileNames.h"
#include "store/RecordReader.h"
#include "store/RecordWriter.h"

#include <array>

namespace {

const QString suffix = QStringLiteral("-datife");

constexpr std::array<QString StudioFiscalData::*, 6> studioFields = {
    &StudioFiscalData::regime, &StudioFiscalData::cap,   &StudioFiscalData::provincia,
    &StudioFiscalData::cassa,  &StudioFiscalData::forma, &StudioFiscalData::pagamento};

constexpr std::array<QString CustomerFiscalData::*, 4> customerFields = {
    &CustomerFiscalData::codiceDestinatario, &CustomerFiscalData::pec, &CustomerFiscalData::cap,
    &CustomerFiscalData::provincia};

} // namespace

namespace FiscalFiles {

QString studioFileName()
{
    return FileNames::studio() + suffix;
}

QString customerFileName(const QString &nameKey)
{
    return FileNames::contactCard(nameKey) + suffix;
}

StudioFiscalData readStudio(const DataFolder &folder)
{
    StudioFiscalData data;
    const bool read = folder.read(studioFileName(), [&](RecordReader &reader) {
        for (QString StudioFiscalData::*field : studioFields) {
            if (!reader.readText(data.*field))
                return false;
        }
        return true;
    });
    return read ? data : StudioFiscalData{};
}

bool writeStudio(const DataFolder &folder, const StudioFiscalData &data)
{
    return folder.write(studioFileName(), [&](RecordWriter &writer) {
        for (QString StudioFiscalData::*field : studioFields)
            writer.text(data.*field);
        writer.endRecord();
    });
}

CustomerFiscalData readCustomer(const DataFolder &folder, const QString &nameKey)
{
    CustomerFiscalData data;
    const bool read = folder.read(customerFileName(nameKey), [&](RecordReader &reader) {
        QString kind;
        if (!reader.readText(kind))
            return false;
        data.kind = kindOf(kind);
        for (QString CustomerFiscalData::*field : customerFields) {
            if (!reader.readText(data.*field))
                return false;
        }
        return true;
    });
    return read ? data : CustomerFiscalData{};
}

bool writeCustomer(const DataFolder &folder, const QString &nameKey, const CustomerFiscalData &data)
{
    return folder.write(customerFileName(nameKey), [&](RecordWriter &writer) {
        writer.text(kindText(data.kind));
        for (QString CustomerFiscalData::*field : customerFields)
            writer.text(data.*field);
        writer.endRecord();
    });
}

QString kindText(CustomerKind kind)
{
    switch (kind) {
    case CustomerKind::Consumer:
        return QStringLiteral("consumatore");
    case CustomerKind::Business:
        return QStringLiteral("impresa");
    case CustomerKind::Unmarked:
        break;
    }
    return QString();
}

CustomerKind kindOf(const QString &text)
{
    if (text == kindText(CustomerKind::Consumer))
        return CustomerKind::Consumer;
    if (text == kindText(CustomerKind::Business))
        return CustomerKind::Business;
    return CustomerKind::Unmarked;
}

} // namespace FiscalFiles
