#include "store/RecordReader.h"

#include "store/Cp1252.h"

#include <QIODevice>

#include <climits>

RecordReader::RecordReader(QIODevice *device) : m_device(device) {}

bool RecordReader::getByte(char &c)
{
    return m_device->getChar(&c);
}

void RecordReader::ungetByte(char c)
{
    m_device->ungetChar(c);
}

void RecordReader::skipLineEndAfter(char c)
{
    if (c != '\r')
        return;
    char next;
    if (getByte(next) && next != '\n')
        ungetByte(next);
}

bool RecordReader::next(Value &value)
{
    if (m_failed)
        return false;
    value = Value();
    char c;
    do {
        if (!getByte(c)) {
            m_failed = true;
            return false;
        }
    } while (c == ' ' || c == '\t');

    QByteArray bytes;
    if (c == '"') {
        value.quoted = true;
        while (getByte(c) && c != '"') {
            if (bytes.size() >= maxValueLength) {
                m_failed = true;
                return false;
            }
            bytes.append(c);
        }
        // Whatever stands between the closing quote and the separator is dropped.
        while (getByte(c) && c != ',' && c != '\r' && c != '\n') {
        }
        skipLineEndAfter(c);
    } else {
        while (c != ',' && c != '\r' && c != '\n') {
            if (bytes.size() >= maxValueLength) {
                m_failed = true;
                return false;
            }
            bytes.append(c);
            if (!getByte(c))
                break;
        }
        skipLineEndAfter(c);
        while (bytes.endsWith(' ') || bytes.endsWith('\t'))
            bytes.chop(1);
    }
    value.text = Cp1252::decode(bytes);
    return true;
}

bool RecordReader::readText(QString &value)
{
    Value v;
    if (!next(v))
        return false;
    value = v.text;
    return true;
}

bool RecordReader::readInteger(qint64 &value)
{
    Value v;
    if (!next(v))
        return false;
    bool ok = false;
    const qint64 n = v.text.trimmed().toLongLong(&ok);
    if (!ok) {
        m_failed = true;
        return false;
    }
    value = n;
    return true;
}

bool RecordReader::readInteger(int &value)
{
    qint64 n = 0;
    if (!readInteger(n))
        return false;
    if (n < INT_MIN || n > INT_MAX) {
        m_failed = true;
        return false;
    }
    value = int(n);
    return true;
}

bool RecordReader::readBoolean(bool &value)
{
    Value v;
    if (!next(v))
        return false;
    const QString t = v.text.trimmed().toUpper();
    if (t == QLatin1String("#TRUE#"))
        value = true;
    else if (t == QLatin1String("#FALSE#"))
        value = false;
    else {
        m_failed = true;
        return false;
    }
    return true;
}

bool RecordReader::skip()
{
    Value v;
    return next(v);
}
