#pragma once

#include <QList>
#include <QString>

// One list of the registry (customers or suppliers) in memory: a count and
// parallel entries 1 to 1000 of name key, registration number and mark.
// Entries above the count keep whatever they held and are never used.
class NameList
{
public:
    static constexpr int capacity = 1000;

    NameList();

    int count() const { return m_count; }
    bool isFull() const { return m_count >= capacity; }

    // Positions run from 1 to capacity.
    const QString &name(int position) const { return m_names[position]; }
    int registration(int position) const { return m_registrations[position]; }
    bool isMarked(int position) const { return m_marks[position]; }

    void setEntry(int position, int registration, const QString &name);
    void setMarked(int position, bool marked) { m_marks[position] = marked; }
    void setCount(int count) { m_count = count; }
    void clearMarks();

    // Appends a name with the registration number count + 1; false when full.
    bool append(const QString &name);
    // Removes the entry at position, closing the gap; every registration
    // number above the removed one goes down by one.
    void remove(int position);
    // Sorts entries 1 to count by name, case ignored; marks stay where they are.
    void sortByName();

    // The position of a name, case ignored, or 0.
    int find(const QString &name) const;

private:
    int m_count = 0;
    QList<QString> m_names;
    QList<int> m_registrations;
    QList<bool> m_marks;
};
