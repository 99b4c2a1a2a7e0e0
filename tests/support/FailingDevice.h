#pragma once

#include <QIODevice>

// A write-only device that accepts a given number of bytes and then fails
// every write, as a full disk does.
class FailingDevice : public QIODevice
{
public:
    explicit FailingDevice(qint64 bytesBeforeFailure);

    QByteArray written() const { return m_written; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override;

private:
    qint64 m_room;
    QByteArray m_written;
};
