#pragma once

#include <QByteArrayView>

// Scans the values of a record file held in memory by the rules of
// RecordReader, without decoding them: for the walks over every job card's
// ledgers, which look at a few values of each record.
class RecordScanner
{
public:
    explicit RecordScanner(QByteArrayView bytes);

    // The next value's bytes, as RecordReader reads it; false at the end of
    // the data and on a value longer than RecordReader accepts.
    bool next(QByteArrayView &value);
    // Passes over a record that is exactly `record` (an unused row as the
    // ledgers write it); false, moving nothing, when the data do not start
    // with it.
    bool skip(QByteArrayView record);

private:
    const char *m_at;
    const char *m_end;
};
