#include "store/WebAddressFile.h"

#include "store/DataFolder.h"
#include "store/RecordReader.h"
#include "store/RecordWriter.h"

namespace WebAddressFile {

QString fileName()
{
    return QStringLiteral("Gestrum-indirizziweb");
}

QMap<QString, QString> read(const DataFolder &folder)
{
    QMap<QString, QString> addresses;
    folder.read(fileName(), [&](RecordReader &reader) {
        QString key;
        QString address;
        while (reader.readText(key) && reader.readText(address))
            addresses.insert(key, address);
        return true;
    });
    return addresses;
}

bool write(const DataFolder &folder, const QMap<QString, QString> &addresses)
{
    return folder.write(fileName(), [&](RecordWriter &writer) {
        for (auto it = addresses.cbegin(); it != addresses.cend(); ++it)
            writer.text(it.key()).text(it.value()).endRecord();
    });
}

} // namespace WebAddressFile
