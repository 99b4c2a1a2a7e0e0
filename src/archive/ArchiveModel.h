#pragma once

#include "archive/ArchiveEntry.h"
#include "shell/ScrolledRows.h"
#include "shell/WindowModel.h"
#include "store/FolderStamp.h"

#include <QList>
#include <QStringList>

#include <optional>

class RegistryModel;

// The archive of a year (archivio): every job card of customers and
// suppliers assigned in that year, with its filing place, sortable by each
// column, and a summary of the names and fees. Read-only: every gathering
// reads the job cards through the registry walk.
class ArchiveModel : public WindowModel
{
    Q_OBJECT

public:
    static constexpr int visibleRows = 10;
    static constexpr int capacity = 2000;
    static constexpr int summaryCount = 5;

    ArchiveModel(Workspace &workspace, RegistryModel &registry);

    // The current year, gathered afresh from the job cards.
    void open();
    int year() const { return m_year; }
    // scrolla1_Change: the cards of that year; job cards not written since the
    // last gathering are not read again.
    void setYear(int year);

    const QList<ArchiveEntry> &cards() const { return m_cards; }
    QString caption() const { return m_caption; } // Frame1
    QString comment() const { return m_comment; }

    int scrollPosition() const { return m_rows.position(); }
    void setScrollPosition(int position); // VScroll1_Change
    int shownEntry(int row) const { return m_rows.entry(row); }
    static int maxScroll() { return capacity - visibleRows + 1; }

    // ordine_Click: sorts by the header's column (1 to 11), which becomes
    // the one shown in cyan.
    void sortBy(int key);
    int sortKey() const { return m_sortKey; } // 0 before any sort

    // r 1 to 5, and the captions beside them (ris 1 to 5).
    QStringList summary() const { return m_summary; }
    static QStringList summaryCaptions();
    static QStringList summaryTooltips();

    void clear(); // cancella_click
    void print(); // stampa_Click
    static QStringList inlineHelp();
    static QString idleHint();

signals:
    void busyChanged(bool busy);

private:
    void gather(bool afresh);
    void updateHint();

    RegistryModel &m_registry;
    int m_year;
    QList<ArchiveEntry> m_cards;
    bool m_more = false;
    ScrolledRows m_rows{capacity, visibleRows};
    int m_sortKey = 0;
    QString m_caption = QStringLiteral("archivio schede");
    QString m_comment;
    QStringList m_summary;
    QList<ArchiveEntry> m_everyCard;
    std::optional<FolderStamp> m_customersStamp;
    std::optional<FolderStamp> m_suppliersStamp;
};
