#pragma once

#include <QByteArrayView>

// Splits the bytes of a whole record file into values by the rules of
// RecordReader (a value ends at a comma or a line end outside double quotes,
// blanks before a value are skipped, an unquoted value loses its trailing
// blanks, a quoted one keeps commas and blanks), without decoding them, for
// the gatherings that read thousands of files and need only a few values.
class RecordScanner
{
public:
    explicit RecordScanner(QByteArrayView bytes);

    // The next value's raw bytes; false at the end of the data and on a value
    // longer than RecordReader accepts.
    bool next(QByteArrayView &value);
    // Passes over `record` when the data go on with exactly those bytes.
    bool skip(QByteArrayView record);

private:
    const char *m_at;
    const char *m_end;
};
