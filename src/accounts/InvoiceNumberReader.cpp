#include "accounts/InvoiceNumberReader.h"

#include "store/Cp1252.h"
#include "store/DataFolder.h"
#include "store/FileNames.h"
#include "store/RecordReader.h"

#include <QIODevice>

#include <cstring>

namespace {

constexpr int incomeRows = 100;
constexpr int valuesPerRow = 9;
constexpr int invoiceNumberValue = 2; // the third value of a record
// An unused row as the ledger writes it: nine empty texts.
constexpr QByteArrayView emptyRecord("\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

InvoiceNumberReader::InvoiceNumberReader(QByteArrayView bytes)
    : m_at(bytes.data()), m_end(bytes.data() + bytes.size())
{}

bool InvoiceNumberReader::next(QByteArrayView &value)
{
    // Most values of an income file are empty texts: "", or "" at a line end.
    if (m_end - m_at >= 4 && m_at[0] == '"' && m_at[1] == '"') {
        const int length = m_at[2] == ',' ? 3 : m_at[2] == '\r' && m_at[3] == '\n' ? 4 : 0;
        if (length != 0) {
            m_at += length;
            value = QByteArrayView();
            return true;
        }
    }
    while (m_at < m_end && (*m_at == ' ' || *m_at == '\t'))
        ++m_at;
    if (m_at == m_end)
        return false;
    const char *start;
    const char *stop;
    char separator = '\0';
    const bool quoted = *m_at == '"';
    if (quoted) {
        start = ++m_at;
        while (m_at < m_end && *m_at != '"')
            ++m_at;
        stop = m_at;
        if (m_at < m_end)
            ++m_at;
        // Whatever stands between the closing quote and the separator is dropped.
        while (m_at < m_end && separator == '\0') {
            const char c = *m_at++;
            if (c == ',' || isLineEnd(c))
                separator = c;
        }
    } else {
        start = m_at;
        while (m_at < m_end && *m_at != ',' && !isLineEnd(*m_at))
            ++m_at;
        stop = m_at;
        if (m_at < m_end)
            separator = *m_at++;
    }
    if (stop - start > RecordReader::maxValueLength)
        return false;
    if (!quoted) {
        // Unquoted values lose their trailing blanks.
        while (stop > start && (stop[-1] == ' ' || stop[-1] == '\t'))
            --stop;
    }
    if (separator == '\r' && m_at < m_end && *m_at == '\n')
        ++m_at;
    value = QByteArrayView(start, stop);
    return true;
}

bool InvoiceNumberReader::skipEmptyRecord()
{
    if (m_end - m_at < emptyRecord.size() ||
        std::memcmp(m_at, emptyRecord.data(), size_t(emptyRecord.size())) != 0)
        return false;
    m_at += emptyRecord.size();
    return true;
}

QStringList InvoiceNumberReader::read(const DataFolder &folder, const QString &jobCardName)
{
    const auto device = folder.openForReading(FileNames::income(jobCardName));
    if (!device)
        return {};
    return readBytes(device->readAll());
}

QStringList InvoiceNumberReader::readBytes(QByteArrayView bytes)
{
    InvoiceNumberReader reader(bytes);
    QStringList numbers;
    QByteArrayView value;
    for (int row = 0; row < incomeRows; ++row) {
        if (reader.skipEmptyRecord())
            continue;
        QByteArrayView number;
        for (int v = 0; v < valuesPerRow; ++v) {
            if (!reader.next(value))
                return numbers;
            if (v == invoiceNumberValue)
                number = value;
        }
        if (!number.isEmpty())
            numbers.append(Cp1252::decode(number.toByteArray()));
    }
    return numbers;
}
