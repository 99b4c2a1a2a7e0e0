#pragma once

#include "library/MaximStore.h"
#include "shell/WindowModel.h"

#include <QStringList>

// The maxims window (massime): the topic chosen, the maxim shown with the
// position of the scroll bar that browses them, and the print of one maxim or
// of all of them from the one shown.
class MaximsModel : public WindowModel
{
    Q_OBJECT

public:
    MaximsModel(Workspace &workspace, MaximStore store);

    // The 29 entries of the topic list ("   9) Consulente tecnico").
    static QStringList topicEntries();
    // " 119 massime totali" (Label1).
    QString totalCaption() const;

    void chooseTopic(int topic); // List1_Click
    // The scroll bar moved to value; past the last maxim it comes back to
    // one beyond it.
    void browse(int value); // HScroll1_Change

    int chosenTopic() const { return m_topic; }
    // Label2; the list's tooltip names it too.
    QString topicName() const { return MaximStore::topicName(m_topic); }
    QString listTooltip() const;
    int maximCount() const { return m_count; }
    int scrollValue() const { return m_scroll; }
    int shownNumber() const { return m_shown; }  // conta
    QString shownText() const { return m_text; } // sent

    // The maxim shown (stampiamo_Click) or every maxim from it to the last,
    // each on its own page (stampatutte_Click).
    void printShown();
    void printAll();

private:
    void print(bool all);

    MaximStore m_store;
    int m_topic = 0;
    int m_count = 0;
    int m_scroll = 1;
    int m_shown = 1;
    QString m_text;
};
