#include "store/StudioFile.h"

#include "store/DataFolder.h"
#include "store/FileNames.h"
#include "store/RecordReader.h"
#include "store/RecordWriter.h"

#include <array>

namespace {

const auto &identityFields = studioIdentityFields;

// The percentages are read into the settings and reported on their own, so
// that each takes effect the moment it is read.
bool readPercentage(RecordReader &reader, QString &setting, std::optional<QString> &effective)
{
    if (!reader.readText(setting))
        return false;
    effective = setting;
    return true;
}

// A list count, 0 to 50; a count stored as an empty value reads as 0.
bool readCount(RecordReader &reader, std::optional<int> &count)
{
    QString text;
    if (!reader.readText(text))
        return false;
    text = text.trimmed();
    bool isNumber = true;
    const int value = text.isEmpty() ? 0 : text.toInt(&isNumber);
    if (!isNumber || value < 0 || value > StudioSettings::listCapacity)
        return false;
    count = value;
    return true;
}

bool readList(RecordReader &reader, int count, QStringList &entries)
{
    for (int i = 0; i < count; ++i) {
        QString entry;
        if (!reader.readText(entry))
            return false;
        entries.append(entry);
    }
    return true;
}

bool readStudio(RecordReader &reader, StudioReading &reading)
{
    StudioSettings &settings = reading.settings;
    for (QString StudioSettings::*field : identityFields) {
        if (!reader.readText(settings.*field))
            return false;
    }
    return readPercentage(reader, settings.percassa, reading.percassa) &&
           readPercentage(reader, settings.periva, reading.periva) &&
           readPercentage(reader, settings.perrit, reading.perrit) &&
           readCount(reader, reading.nfasi) && readCount(reader, reading.ntipispesa) &&
           readList(reader, *reading.nfasi, settings.fasi) &&
           readList(reader, *reading.ntipispesa, settings.tipispesa);
}

} // namespace

namespace StudioFile {

StudioReading read(const DataFolder &folder)
{
    StudioReading reading;
    reading.complete = folder.read(
        FileNames::studio(), [&](RecordReader &reader) { return readStudio(reader, reading); });
    return reading;
}

bool write(const DataFolder &folder, const StudioSettings &settings)
{
    if (settings.fasi.size() > StudioSettings::listCapacity ||
        settings.tipispesa.size() > StudioSettings::listCapacity)
        return false;
    return folder.write(FileNames::studio(), [&](RecordWriter &writer) {
        for (QString StudioSettings::*field : identityFields)
            writer.text(settings.*field);
        writer.text(settings.percassa).text(settings.periva).text(settings.perrit);
        writer.number(qint64(settings.fasi.size())).number(qint64(settings.tipispesa.size()));
        writer.endRecord();
        for (const QString &phase : settings.fasi)
            writer.text(phase).endRecord();
        for (const QString &type : settings.tipispesa)
            writer.text(type).endRecord();
    });
}

} // namespace StudioFile
