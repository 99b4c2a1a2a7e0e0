#pragma once

#include <algorithm>

// A few visible rows over a numbered table (entries 1 to capacity), scrolled
// so that the first row shows entry position() (1 to maxScroll()): the
// registry lists, the ledger tables, the preset lists.
class ScrolledRows
{
public:
    constexpr ScrolledRows(int capacity, int visibleRows)
        : m_capacity(capacity), m_visibleRows(visibleRows)
    {}

    constexpr int capacity() const { return m_capacity; }
    constexpr int visibleRows() const { return m_visibleRows; }
    constexpr int maxScroll() const { return m_capacity - m_visibleRows + 1; }

    int position() const { return m_position; }
    // Clamped to 1..maxScroll().
    void scrollTo(int position) { m_position = std::clamp(position, 1, maxScroll()); }

    // The entry visible row `row` (1 to visibleRows()) shows.
    int entry(int row) const { return m_position + row - 1; }
    // The visible row (1 to visibleRows()) showing an entry, or 0.
    int rowOf(int entry) const
    {
        const int row = entry - m_position + 1;
        return row >= 1 && row <= m_visibleRows ? row : 0;
    }
    // Scrolls only as far as needed to show the entry: to the entry itself,
    // or to the last page for the last entries.
    void reveal(int entry)
    {
        if (rowOf(entry) == 0)
            scrollTo(std::min(entry, maxScroll()));
    }

private:
    int m_capacity;
    int m_visibleRows;
    int m_position = 1;
};
