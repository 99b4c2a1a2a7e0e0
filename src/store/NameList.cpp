#include "store/NameList.h"

#include <algorithm>
#include <numeric>

NameList::NameList()
    : m_names(capacity + 1), m_registrations(capacity + 1, 0), m_marks(capacity + 1, false)
{}

void NameList::setEntry(int position, int registration, const QString &name)
{
    m_registrations[position] = registration;
    m_names[position] = name;
}

void NameList::clearMarks()
{
    std::fill(m_marks.begin(), m_marks.end(), false);
}

bool NameList::append(const QString &name)
{
    if (isFull())
        return false;
    ++m_count;
    setEntry(m_count, m_count, name);
    return true;
}

void NameList::remove(int position)
{
    if (position < 1 || position > m_count)
        return;
    const int removed = m_registrations[position];
    for (int i = position; i < m_count; ++i)
        setEntry(i, m_registrations[i + 1], m_names[i + 1]);
    setEntry(m_count, 0, QString());
    --m_count;
    for (int i = 1; i <= m_count; ++i) {
        if (m_registrations[i] > removed)
            --m_registrations[i];
    }
}

void NameList::sortByName()
{
    QList<int> order(m_count);
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return m_names[a].compare(m_names[b], Qt::CaseInsensitive) < 0;
    });
    QList<QString> names(m_count);
    QList<int> registrations(m_count);
    for (int i = 0; i < m_count; ++i) {
        names[i] = m_names[order[i]];
        registrations[i] = m_registrations[order[i]];
    }
    for (int i = 0; i < m_count; ++i)
        setEntry(i + 1, registrations[i], names[i]);
}

int NameList::find(const QString &name) const
{
    for (int i = 1; i <= m_count; ++i) {
        if (m_names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}
