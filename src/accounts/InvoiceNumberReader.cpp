#include "accounts/InvoiceNumberReader.h"

#include "store/Cp1252.h"

namespace InvoiceNumberReader {

QStringList readBytes(QByteArrayView bytes)
{
    QStringList numbers;
    scan(bytes, [&](QByteArrayView number) { numbers.append(Cp1252::decode(number)); });
    return numbers;
}

} // namespace InvoiceNumberReader
