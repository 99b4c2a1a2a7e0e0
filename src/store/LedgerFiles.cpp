#include "store/LedgerFiles.h"

#include "store/DataFolder.h"
#include "store/FileNames.h"
#include "store/TextRows.h"

namespace {

const auto &incomeFields = incomeFieldOrder;
const auto &outgoingFields = outgoingFieldOrder;

template <typename Table, typename Fields>
Table readTable(const DataFolder &folder, const QString &fileName, const Fields &fields)
{
    Table rows;
    folder.read(fileName, [&](RecordReader &reader) {
        return TextRows::readTable(reader, rows, fields) == int(rows.size());
    });
    return rows;
}

template <typename Table, typename Fields>
bool writeTable(const DataFolder &folder, const QString &fileName, const Table &rows,
                const Fields &fields)
{
    return folder.write(fileName, [&](RecordWriter &writer) {
        for (const auto &row : rows)
            TextRows::writeRow(writer, row, fields);
    });
}

} // namespace

namespace LedgerFiles {

IncomeTable readIncome(const DataFolder &folder, const QString &jobCardName)
{
    return readTable<IncomeTable>(folder, FileNames::income(jobCardName), incomeFields);
}

OutgoingTable readOutgoings(const DataFolder &folder, const QString &jobCardName)
{
    return readTable<OutgoingTable>(folder, FileNames::outgoings(jobCardName), outgoingFields);
}

bool writeIncome(const DataFolder &folder, const QString &jobCardName, const IncomeTable &rows)
{
    return writeTable(folder, FileNames::income(jobCardName), rows, incomeFields);
}

bool writeOutgoings(const DataFolder &folder, const QString &jobCardName, const OutgoingTable &rows)
{
    return writeTable(folder, FileNames::outgoings(jobCardName), rows, outgoingFields);
}

} // namespace LedgerFiles
