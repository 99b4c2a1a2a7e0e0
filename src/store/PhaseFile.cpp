#include "store/PhaseFile.h"

#include "store/DataFolder.h"
#include "store/FileNames.h"
#include "store/RecordReader.h"
#include "store/RecordWriter.h"

namespace {

bool readFlag(RecordReader &reader, PhaseFlag &flag)
{
    QString text;
    if (!reader.readText(text))
        return false;
    bool isNumber = false;
    const int value = text.trimmed().toInt(&isNumber);
    if (!isNumber)
        flag = PhaseFlag::NeverTouched;
    else
        flag = value == 0 ? PhaseFlag::Cleared : PhaseFlag::Ticked;
    return true;
}

void writeFlag(RecordWriter &writer, PhaseFlag flag)
{
    switch (flag) {
    case PhaseFlag::NeverTouched:
        writer.text(QString());
        break;
    case PhaseFlag::Cleared:
        writer.number(qint64(0));
        break;
    case PhaseFlag::Ticked:
        writer.number(qint64(1));
        break;
    }
}

bool readEntry(RecordReader &reader, PhaseEntry &entry)
{
    PhaseEntry read;
    if (!readFlag(reader, read.started) || !reader.readText(read.phase) ||
        !reader.readText(read.notes) || !reader.readText(read.hours) ||
        !readFlag(reader, read.finished))
        return false;
    entry = read;
    return true;
}

} // namespace

namespace PhaseFile {

PhaseTable read(const DataFolder &folder, const QString &jobCardName)
{
    PhaseTable entries;
    folder.read(FileNames::phases(jobCardName), [&](RecordReader &reader) {
        for (PhaseEntry &entry : entries) {
            if (!readEntry(reader, entry))
                return false;
        }
        return true;
    });
    return entries;
}

bool write(const DataFolder &folder, const QString &jobCardName, const PhaseTable &entries)
{
    return folder.write(FileNames::phases(jobCardName), [&](RecordWriter &writer) {
        for (const PhaseEntry &entry : entries) {
            writeFlag(writer, entry.started);
            writer.text(entry.phase).text(entry.notes).text(entry.hours);
            writeFlag(writer, entry.finished);
            writer.endRecord();
        }
    });
}

} // namespace PhaseFile
