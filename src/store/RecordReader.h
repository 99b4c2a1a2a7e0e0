#pragma once

#include <QString>

class QIODevice;

// Reads comma-separated values one after the other, whatever the line
// breaks: a value ends at a comma or a line end outside double quotes,
// blanks before an unquoted value are skipped, a quoted value keeps commas
// and blanks. Every read fails (returns false) at the end of the data, on a
// value that is not what the caller expects, and on a value longer than any
// real file holds, so a damaged file reads like a short one.
class RecordReader
{
public:
    static constexpr qsizetype maxValueLength = 1 << 20;

    explicit RecordReader(QIODevice *device);

    bool readText(QString &value);
    bool readInteger(qint64 &value);
    bool readInteger(int &value);
    bool readBoolean(bool &value);

    // Skips one value of any kind.
    bool skip();

private:
    struct Value
    {
        QString text;
        bool quoted = false;
    };
    bool next(Value &value);
    bool getByte(char &c);
    void ungetByte(char c);
    void skipLineEndAfter(char c);

    QIODevice *m_device;
    bool m_failed = false;
};
