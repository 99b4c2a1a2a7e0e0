#pragma once

#include <QString>

#include <array>

// One letter of a job card's letter book.
struct Letter
{
    QString date;
    QString subject;
    QString text; // may hold line breaks (CR LF)
    QString greetings;
    QString signature;

    bool operator==(const Letter &) const = default;

    // A letter exists when it has a text; an entry with none is a free slot.
    bool exists() const { return !text.isEmpty(); }
};

// The 100 letter slots of a job card; letter n is element n - 1. Letters
// stand contiguous from 1.
using LetterTable = std::array<Letter, 100>;
