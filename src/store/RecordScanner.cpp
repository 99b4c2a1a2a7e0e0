#include "store/RecordScanner.h"

#include "store/RecordReader.h"

#include <cstring>

namespace {

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

RecordScanner::RecordScanner(QByteArrayView bytes)
    : m_at(bytes.data()), m_end(bytes.data() + bytes.size())
{}

bool RecordScanner::next(QByteArrayView &value)
{
    // Most values of a ledger are empty texts: "", or "" at a line end.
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
        while (stop > start && (stop[-1] == ' ' || stop[-1] == '\t'))
            --stop;
    }
    if (separator == '\r' && m_at < m_end && *m_at == '\n')
        ++m_at;
    value = QByteArrayView(start, stop);
    return true;
}

bool RecordScanner::skip(QByteArrayView record)
{
    if (m_end - m_at < record.size() ||
        std::memcmp(m_at, record.data(), size_t(record.size())) != 0)
        return false;
    m_at += record.size();
    return true;
}
