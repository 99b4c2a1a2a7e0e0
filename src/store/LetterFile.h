#pragma once

#include "store/Letter.h"

#include <QString>

class DataFolder;

// The letter file of a job card (jobCardName + "lettere"): one record of five
// texts per letter, letter 1 first. Storing a new letter writes only the
// letters up to it; deleting one writes all 100 slots.
namespace LetterFile {

// Reads up to 100 records into letters 1, 2, ... and stops silently at the
// end of the file; the slots not read (all of them when the file is missing)
// stay empty.
LetterTable read(const DataFolder &folder, const QString &jobCardName);

// The highest letter number with a text, 0 when there is none.
int lastLetter(const LetterTable &letters);
// The lowest letter number without a text, 0 when all 100 slots are taken.
int firstFreeSlot(const LetterTable &letters);

// Writes the stored letters before the first free slot, then the new letter
// in that slot, and nothing after it. When no slot is free the 100 stored
// letters are written and the new letter is left out.
bool writeWithNewLetter(const DataFolder &folder, const QString &jobCardName,
                        const LetterTable &letters, const Letter &newLetter);

// Writes all 100 slots, the free ones as five empty texts.
bool writeAllSlots(const DataFolder &folder, const QString &jobCardName,
                   const LetterTable &letters);

} // namespace LetterFile
