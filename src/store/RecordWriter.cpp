#include "store/RecordWriter.h"

#include "store/Cp1252.h"

#include <QIODevice>

RecordWriter::RecordWriter(QIODevice *device) : m_device(device) {}

QString RecordWriter::storable(const QString &value)
{
    QString out = value;
    out.replace(QChar(u'"'), QChar(0x201D));
    return out;
}

void RecordWriter::put(const QByteArray &bytes)
{
    if (!m_ok)
        return;
    if (m_device->write(bytes) != bytes.size())
        m_ok = false;
}

void RecordWriter::separate()
{
    if (m_recordStarted)
        put(",");
    m_recordStarted = true;
}

RecordWriter &RecordWriter::text(const QString &value)
{
    separate();
    const QString stored = storable(value);
    if (!Cp1252::canEncode(stored))
        m_ok = false;
    put('"' + Cp1252::encode(stored) + '"');
    return *this;
}

RecordWriter &RecordWriter::number(qint64 value)
{
    separate();
    put(QByteArray::number(value));
    return *this;
}

RecordWriter &RecordWriter::number(double value)
{
    separate();
    put(QByteArray::number(value, 'g', 15));
    return *this;
}

RecordWriter &RecordWriter::boolean(bool value)
{
    separate();
    put(value ? "#TRUE#" : "#FALSE#");
    return *this;
}

RecordWriter &RecordWriter::date(const QDate &value)
{
    separate();
    put('#' + value.toString(QStringLiteral("yyyy-MM-dd")).toLatin1() + '#');
    return *this;
}

RecordWriter &RecordWriter::unassigned()
{
    separate();
    return *this;
}

void RecordWriter::endRecord()
{
    put("\r\n");
    m_recordStarted = false;
}
