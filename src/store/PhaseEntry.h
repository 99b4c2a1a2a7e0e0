#pragma once

#include <QString>

#include <array>

// A box of the phase sheet as stored: ticked (1), cleared after a tick (0),
// or never touched since the sheet was emptied (empty text). Only a ticked
// box counts as set.
enum class PhaseFlag
{
    NeverTouched,
    Cleared,
    Ticked
};

// One entry of a job card's work phases.
struct PhaseEntry
{
    PhaseFlag started = PhaseFlag::NeverTouched;
    QString phase; // the phase name, preset or typed
    QString notes;
    QString hours; // as typed, decimal comma ("3,5"), empty when none
    PhaseFlag finished = PhaseFlag::NeverTouched;

    bool operator==(const PhaseEntry &) const = default;
    bool hasStarted() const { return started == PhaseFlag::Ticked; }
    bool isFinished() const { return finished == PhaseFlag::Ticked; }
};

// The 100 entries of a job card's phases; entry n is element n - 1.
using PhaseTable = std::array<PhaseEntry, 100>;
