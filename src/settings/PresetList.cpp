#include "settings/PresetList.h"

#include <algorithm>

void PresetList::setEntry(int number, const QString &text)
{
    if (number < 1 || number > capacity)
        return;
    m_entries[number - 1] = text;
    recount();
}

void PresetList::setScrollPosition(int position)
{
    m_scroll.scrollTo(position);
}

std::array<PresetRow, PresetList::visibleRows> PresetList::rows() const
{
    std::array<PresetRow, visibleRows> out;
    for (int i = 0; i < visibleRows; ++i)
        out[i] = {m_scroll.entry(i + 1), entry(m_scroll.entry(i + 1))};
    return out;
}

void PresetList::setRowText(int row, const QString &text)
{
    if (row >= 1 && row <= visibleRows)
        setEntry(m_scroll.entry(row), text);
}

QStringList PresetList::used() const
{
    QStringList texts;
    for (const QString &text : m_entries) {
        if (!text.isEmpty())
            texts.append(text);
    }
    return texts;
}

void PresetList::closeGaps()
{
    replace(used());
}

void PresetList::replace(const QStringList &texts)
{
    m_entries.fill(QString());
    assignFront(texts);
}

void PresetList::assignFront(const QStringList &texts)
{
    const int n = std::min<int>(texts.size(), capacity);
    for (int i = 0; i < n; ++i)
        m_entries[i] = texts.at(i);
    recount();
}

void PresetList::clear()
{
    m_entries.fill(QString());
    m_scroll.scrollTo(1);
    recount();
}

void PresetList::recount()
{
    m_count = int(std::count_if(m_entries.begin(), m_entries.end(),
                                [](const QString &text) { return !text.isEmpty(); }));
}
