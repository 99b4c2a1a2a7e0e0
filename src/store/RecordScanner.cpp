#include "store/RecordScanner.h"

#include "store/Cp1252.h"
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
    // Most values of the files gathered are empty texts: "", or "" at a line end.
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

namespace {

// Whether the bytes begin with the pattern, compared eight bytes at a time:
// the scan of an income file makes this comparison for each of its rows.
bool startsWith(const char *bytes, const char *pattern, qsizetype length)
{
    qsizetype i = 0;
    for (; i + 8 <= length; i += 8) {
        quint64 a;
        quint64 b;
        std::memcpy(&a, bytes + i, 8);
        std::memcpy(&b, pattern + i, 8);
        if (a != b)
            return false;
    }
    for (; i < length; ++i) {
        if (bytes[i] != pattern[i])
            return false;
    }
    return true;
}

} // namespace

int RecordScanner::skipEmptyRecords(int count, int most)
{
    // "" for each text, commas between them, then a carriage return and line feed.
    static constexpr char emptyTexts[] = R"("","","","","","","","","","","","",)";
    static constexpr char lastText[] = "\"\"\r\n";
    const qsizetype leading = 3 * qsizetype(count - 1);
    const qsizetype length = leading + qsizetype(sizeof lastText) - 1;
    if (count <= 0 || leading > qsizetype(sizeof emptyTexts) - 1)
        return 0;
    int skipped = 0;
    while (skipped < most && m_end - m_at >= length && startsWith(m_at, emptyTexts, leading) &&
           startsWith(m_at + leading, lastText, length - leading)) {
        m_at += length;
        ++skipped;
    }
    return skipped;
}

bool RecordScanner::readTexts(QByteArrayView bytes, std::span<QString> texts)
{
    RecordScanner scanner(bytes);
    QByteArrayView value;
    for (QString &text : texts) {
        if (!scanner.next(value))
            return false;
        text = value.isEmpty() ? QString() : Cp1252::decode(value);
    }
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
