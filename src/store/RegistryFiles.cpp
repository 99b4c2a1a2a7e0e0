#include "store/RegistryFiles.h"

#include "store/DataFolder.h"
#include "store/NameList.h"
#include "store/RecordReader.h"
#include "store/RecordWriter.h"

namespace {

bool readList(const DataFolder &folder, NameKind kind, NameList &list, int &entriesRead)
{
    return folder.read(FileNames::list(kind), [&](RecordReader &reader) {
        int count = 0;
        if (!reader.readInteger(count) || count < 0)
            return false;
        list.setCount(0);
        for (int i = 1; i <= count; ++i) {
            int registration = 0;
            QString name;
            // A list never holds more than its capacity: a larger count is a
            // damaged file, read as far as the list goes.
            if (i > NameList::capacity || !reader.readInteger(registration) ||
                !reader.readText(name))
                return false;
            list.setEntry(i, registration, name);
            list.setCount(i);
            entriesRead = i;
        }
        list.setCount(count);
        return true;
    });
}

void writeList(RecordWriter &writer, const NameList &list)
{
    writer.number(qint64(list.count())).endRecord();
    for (int i = 1; i <= list.count(); ++i)
        writer.number(qint64(list.registration(i))).text(list.name(i)).endRecord();
}

std::optional<CardFields> readCard(const DataFolder &folder, const QString &fileName)
{
    CardFields fields;
    const bool ok = folder.read(fileName, [&](RecordReader &reader) {
        for (QString &field : fields) {
            if (!reader.readText(field))
                return false;
        }
        return true;
    });
    if (!ok)
        return std::nullopt;
    return fields;
}

bool writeCard(const DataFolder &folder, const QString &fileName, const CardFields &fields)
{
    return folder.write(fileName, [&](RecordWriter &writer) {
        for (const QString &field : fields)
            writer.text(field);
        writer.endRecord();
    });
}

} // namespace

namespace RegistryFiles {

ListReading readLists(const DataFolder &folder, NameList &customers, NameList &suppliers)
{
    ListReading reading;
    if (!readList(folder, NameKind::Customer, customers, reading.customersRead))
        return reading;
    reading.complete = readList(folder, NameKind::Supplier, suppliers, reading.suppliersRead);
    return reading;
}

bool writeLists(const DataFolder &folder, const NameList &customers, const NameList &suppliers)
{
    return folder.write(FileNames::customerList(), [&](RecordWriter &writer) {
        writeList(writer, customers);
    }) && folder.write(FileNames::supplierList(), [&](RecordWriter &writer) {
        writeList(writer, suppliers);
    });
}

std::optional<CardFields> readContactCard(const DataFolder &folder, const QString &nameKey)
{
    return readCard(folder, FileNames::contactCard(nameKey));
}

bool writeContactCard(const DataFolder &folder, const QString &nameKey, const CardFields &fields)
{
    return writeCard(folder, FileNames::contactCard(nameKey), fields);
}

std::optional<CardFields> readJobCard(const DataFolder &folder, const QString &cardKey,
                                      int jobNumber)
{
    return readCard(folder, FileNames::jobCard(cardKey, jobNumber));
}

bool writeJobCard(const DataFolder &folder, const QString &cardKey, int jobNumber,
                  const CardFields &fields)
{
    return writeCard(folder, FileNames::jobCard(cardKey, jobNumber), fields);
}

} // namespace RegistryFiles
