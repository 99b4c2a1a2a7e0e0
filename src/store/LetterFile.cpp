#include "store/LetterFile.h"

#include "store/DataFolder.h"
#include "store/FileNames.h"
#include "store/TextRows.h"

namespace {

const TextRows::FieldOrder<Letter, 5> letterFields = {
    &Letter::date, &Letter::subject, &Letter::text, &Letter::greetings, &Letter::signature};

} // namespace

namespace LetterFile {

LetterTable read(const DataFolder &folder, const QString &jobCardName)
{
    LetterTable letters;
    folder.read(FileNames::letters(jobCardName), [&](RecordReader &reader) {
        TextRows::readTable(reader, letters, letterFields);
        return true;
    });
    return letters;
}

int lastLetter(const LetterTable &letters)
{
    for (int number = int(letters.size()); number >= 1; --number) {
        if (letters[number - 1].exists())
            return number;
    }
    return 0;
}

int firstFreeSlot(const LetterTable &letters)
{
    for (int number = 1; number <= int(letters.size()); ++number) {
        if (!letters[number - 1].exists())
            return number;
    }
    return 0;
}

bool writeWithNewLetter(const DataFolder &folder, const QString &jobCardName,
                        const LetterTable &letters, const Letter &newLetter)
{
    return folder.write(FileNames::letters(jobCardName), [&](RecordWriter &writer) {
        for (const Letter &letter : letters) {
            if (!letter.exists()) {
                TextRows::writeRow(writer, newLetter, letterFields);
                return;
            }
            TextRows::writeRow(writer, letter, letterFields);
        }
    });
}

bool writeAllSlots(const DataFolder &folder, const QString &jobCardName, const LetterTable &letters)
{
    return folder.write(FileNames::letters(jobCardName), [&](RecordWriter &writer) {
        for (const Letter &letter : letters)
            TextRows::writeRow(writer, letter, letterFields);
    });
}

} // namespace LetterFile
