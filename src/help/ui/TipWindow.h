#pragma once

#include "help/TipList.h"

#include <QWidget>

class QLabel;

// The tip of the day (frmTip): the tips file is read when the window is
// loaded; closing only hides it, so it opens again on the tip shown last.
class TipWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TipWindow(const QString &tipsPath);

    const TipList &tips() const { return m_tips; }
    QString shownText() const;

    void nextTip();     // cmdNextTip_Click
    void previousTip(); // cmdprecedente_Click

private:
    void displayCurrentTip(); // DisplayCurrentTip

    TipList m_tips;
    QLabel *m_text = nullptr;
};
