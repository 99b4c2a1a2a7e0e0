#include "store/RecordReader.h"

#include <QBuffer>

// The record-value reader: texts, integers and flags in the order the first
// byte chooses, until it fails.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    RecordReader reader(&buffer);
    const unsigned order = data[0];
    for (int i = 0;; ++i) {
        QString text;
        qint64 number = 0;
        bool flag = false;
        bool read = false;
        switch ((order >> ((i % 4) * 2)) & 3) {
        case 0:
            read = reader.readText(text);
            break;
        case 1:
            read = reader.readInteger(number);
            break;
        case 2:
            read = reader.readBoolean(flag);
            break;
        default:
            read = reader.skip();
            break;
        }
        if (!read)
            break;
    }
    return 0;
}
