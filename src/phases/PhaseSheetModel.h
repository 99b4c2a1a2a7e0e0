#pragma once

#include "docout/OutputResult.h"
#include "shell/ScrolledRows.h"
#include "shell/WindowModel.h"
#include "store/PhaseEntry.h"

#include <QString>
#include <QStringList>

#include <array>

class RegistryModel;
class Workspace;

// The running account of a job's phases: total hours, their cost at the
// hourly rate, the fee agreed and what remains of it, as the sheet shows
// them (texts, empty until first computed).
struct PhaseTotals
{
    QString htot;
    QString costtot;
    QString onor;
    QString rest;
    QString att; // the general notes: the warning when the hours cost more than the fee
};

// The work-phase sheet (lavorative) of the job card open in the registry:
// the 100 phases of the job with their boxes and hours, ten rows shown at a
// time, the hourly cost kept for every job card while the sheet is loaded,
// the totals, saving and printing. Every edit writes through to the table.
class PhaseSheetModel : public WindowModel
{
    Q_OBJECT

public:
    static constexpr ScrolledRows sheetRows{100, 10};
    static constexpr int entryCount = sheetRows.capacity();
    static constexpr int visibleRows = sheetRows.visibleRows();
    static constexpr int maxScroll = sheetRows.maxScroll(); // 91

    static const QString warning;

    PhaseSheetModel(Workspace &workspace, RegistryModel &registry);

    // After the registry admitted the job card ("lavoro richiesto"): empties
    // the sheet, reads the job card's phase file, sets the caption and shows
    // the rows from the scroll position kept.
    void fill();
    // cancella: every entry, the totals and the rows empty; the hourly cost
    // and the general notes stay; nothing is written.
    void clear();
    // The sheet as it is when loaded: also the scroll position, the hourly
    // cost and the first step hint.
    void reset();

    QString caption() const { return m_caption; }
    const PhaseTable &entries() const { return m_entries; }
    const PhaseEntry &entry(int number) const { return m_entries[number - 1]; }

    int scrollPosition() const { return m_scroll.position(); }
    void setScrollPosition(int position); // VScroll1_Change
    int shownEntry(int row) const { return m_scroll.entry(row); }

    // Edits of row controls, by entry number (1 to 100).
    void setStarted(int number, bool ticked);  // Check1_Click
    void setFinished(int number, bool ticked); // Check2_Click
    void setPhase(int number, const QString &text);
    void setNotes(int number, const QString &text);
    void setHours(int number, const QString &text); // hlav_Change
    QString hourlyCost() const { return m_hourlyCost; }
    void setHourlyCost(const QString &text); // costh_Change

    const PhaseTotals &totals() const { return m_totals; }
    // Whether a text counts as a number in the totals (an empty one does).
    static bool isReadable(const QString &text);

    // salva: writes the phase file of the job card from the 100 entries; a
    // failure is told. True when written.
    bool save();
    // stampa: the sheet as a document on the letterhead.
    void print();

private:
    void recompute();
    void showRows();

    RegistryModel &m_registry;
    PhaseTable m_entries;
    QString m_jobCardName;
    QString m_caption;
    ScrolledRows m_scroll{sheetRows};
    // The hours texts the ten rows show, to tell which rows change when shown.
    std::array<QString, visibleRows> m_shownHours;
    QString m_hourlyCost;
    PhaseTotals m_totals;
};
