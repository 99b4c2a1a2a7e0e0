#pragma once

#include "store/RecordReader.h"
#include "store/RecordWriter.h"

#include <QString>

#include <array>
#include <cstddef>

// Tables stored one record per row, each record the texts of the row's
// fields in a fixed order.
namespace TextRows {

template <typename Row, std::size_t FieldCount>
using FieldOrder = std::array<QString Row::*, FieldCount>;

// Reads one record into row; the row changes only when the whole record
// was read.
template <typename Row, std::size_t FieldCount>
bool readRow(RecordReader &reader, Row &row, const FieldOrder<Row, FieldCount> &fields)
{
    Row read;
    for (QString Row::*field : fields) {
        if (!reader.readText(read.*field))
            return false;
    }
    row = read;
    return true;
}

// Reads records into rows 1, 2, ... until the table is full or a record
// cannot be read whole; the rows not read are left as they were. Returns the
// number of rows read.
template <typename Row, std::size_t RowCount, std::size_t FieldCount>
int readTable(RecordReader &reader, std::array<Row, RowCount> &table,
              const FieldOrder<Row, FieldCount> &fields)
{
    int rowsRead = 0;
    for (Row &row : table) {
        if (!readRow(reader, row, fields))
            break;
        ++rowsRead;
    }
    return rowsRead;
}

template <typename Row, std::size_t FieldCount>
void writeRow(RecordWriter &writer, const Row &row, const FieldOrder<Row, FieldCount> &fields)
{
    for (QString Row::*field : fields)
        writer.text(row.*field);
    writer.endRecord();
}

} // namespace TextRows
