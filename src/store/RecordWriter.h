#pragma once

#include <QDate>
#include <QString>

class QIODevice;

// Writes records of comma-separated values: texts in double quotes, numbers
// bare with a full stop, #TRUE#/#FALSE#, #yyyy-mm-dd# dates, nothing for an
// unassigned value; every record ends with CR LF. Text goes out in
// Windows-1252; a text the code page cannot hold fails the write rather than
// be stored as another text.
class RecordWriter
{
public:
    explicit RecordWriter(QIODevice *device);

    RecordWriter &text(const QString &value);
    RecordWriter &number(qint64 value);
    RecordWriter &number(double value);
    RecordWriter &boolean(bool value);
    RecordWriter &date(const QDate &value);
    RecordWriter &unassigned();
    void endRecord();

    // False once any write to the device failed.
    bool ok() const { return m_ok; }

    // A double quote would end the stored text early and shift every later
    // value; it is stored as the typographic closing quote instead.
    static QString storable(const QString &value);

private:
    void put(const QByteArray &bytes);
    void separate();

    QIODevice *m_device;
    bool m_ok = true;
    bool m_recordStarted = false;
};
