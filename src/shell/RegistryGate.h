#pragma once

#include "shell/FrameTable.h"

// The registry's part in reaching the windows of the job card it shows (the
// phase sheet, the letter book, the ledger, the archive) and in being
// reached itself. The frame's entries ask it, so no window needs another.
class RegistryGate
{
public:
    enum class From
    {
        Registry,    // its own job-card buttons and menu entries
        OtherWindow, // the entries of another working window
    };

    virtual ~RegistryGate() = default;

    // Brings the registry back to the point it recorded.
    virtual void returnToRecordedPoint() = 0;
    // Whether the window may open on the job card shown; when not, the user
    // has been told why.
    virtual bool admits(WindowId window, From from) = 0;
};
