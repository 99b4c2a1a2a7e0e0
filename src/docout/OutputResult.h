#pragma once

#include <QString>

// What became of a finished document: saved and opened, saved but not
// opened (the user can still open the saved file), or not saved at all.
struct OutputResult
{
    enum class Status
    {
        Opened,
        SavedNotOpened,
        NotSaved
    };

    Status status = Status::NotSaved;
    // The saved file; empty when nothing was saved.
    QString path;

    bool saved() const { return status != Status::NotSaved; }
};
