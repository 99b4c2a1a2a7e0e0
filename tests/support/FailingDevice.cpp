#include "FailingDevice.h"

FailingDevice::FailingDevice(qint64 bytesBeforeFailure) : m_room(bytesBeforeFailure)
{
    open(QIODevice::WriteOnly);
}

qint64 FailingDevice::writeData(const char *data, qint64 size)
{
    if (size > m_room) {
        m_written.append(data, m_room);
        m_room = 0;
        return -1;
    }
    m_written.append(data, size);
    m_room -= size;
    return size;
}
