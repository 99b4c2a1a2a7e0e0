#pragma once

#include <QByteArrayView>
#include <QString>

#include <span>

// Takes the values of a record file out of its bytes in memory, following
// the reading rules of RecordReader value for value (so it fails where
// RecordReader fails), without decoding them: the gatherings over every job
// card decode only the values they need.
class RecordScanner
{
public:
    explicit RecordScanner(QByteArrayView bytes);

    // The next value, as RecordReader reads it; false at the end of the data
    // and on a value longer than RecordReader accepts.
    bool next(QByteArrayView &value);

    // Passes over a record that is exactly `record` (an unused row as the
    // ledgers write it); false, moving nothing, when the data do not start
    // with it.
    bool skip(QByteArrayView record);

    // Passes over the records of `count` empty texts written as the program
    // writes them (at most 12 texts), up to `most` records; how many.
    int skipEmptyRecords(int count, int most);

    // The first texts of a file, decoded, as RecordReader::readText reads
    // them one after the other; false when the file holds fewer.
    static bool readTexts(QByteArrayView bytes, std::span<QString> texts);

private:
    const char *m_at;
    const char *m_end;
};
