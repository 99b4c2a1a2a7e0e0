#pragma once

#include "shell/ScrolledRows.h"
#include "store/StudioSettings.h"

#include <QString>
#include <QStringList>

#include <array>

// One row of the five a preset list shows: the entry number and its text.
struct PresetRow
{
    int number = 0;
    QString text;
};

// A list of 50 preset texts (work phases or expense types) with the five-row
// view the studio window scrolls over it. An empty entry is unused; the
// count is the number of entries that are not empty.
class PresetList
{
public:
    static constexpr ScrolledRows listRows{StudioSettings::listCapacity, 5};
    static constexpr int capacity = listRows.capacity();
    static constexpr int visibleRows = listRows.visibleRows();
    static constexpr int maxScroll = listRows.maxScroll(); // 46

    // Entries are numbered 1 to capacity.
    const QString &entry(int number) const { return m_entries.at(number - 1); }
    void setEntry(int number, const QString &text);
    int count() const { return m_count; }

    // The number of the entry in the first row, 1 to maxScroll.
    int scrollPosition() const { return m_scroll.position(); }
    void setScrollPosition(int position);

    std::array<PresetRow, visibleRows> rows() const;
    // Row 1 to 5 of the view takes the text typed into it.
    void setRowText(int row, const QString &text);

    // The entries that are not empty, in order: what the rest of the program
    // uses and what is saved.
    QStringList used() const;
    // Moves the used entries to the front, in order, so that no empty entry
    // stands before a used one.
    void closeGaps();
    // Entries 1 to texts.size() take the texts, the others keep theirs.
    void assignFront(const QStringList &texts);
    // Entries 1 to texts.size() take the texts, the others are emptied.
    void replace(const QStringList &texts);
    // Every entry empty and the view back on entry 1.
    void clear();

private:
    void recount();

    std::array<QString, capacity> m_entries;
    int m_count = 0;
    ScrolledRows m_scroll = listRows;
};
