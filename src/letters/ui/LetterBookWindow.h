#pragma once

#include "shell/ui/WorkingWindow.h"

#include <array>

class LetterBookModel;
class QGroupBox;
class QScrollBar;
class QWidget;

// The letter book (lettere) of the job card open in the registry: the
// stored letters on the left, browsed with HScroll1, and the letter being
// written on the right. It shows the letter book model and forwards the
// user's edits to it.
class LetterBookWindow : public WorkingWindow
{
    Q_OBJECT

public:
    LetterBookWindow(WindowManager &manager, LetterBookModel &model);

    // Fills the book from the registry's open job card and shows it.
    void open() override;

protected:
    QStringList inlineHelp() const override;
    void buildPrintMenu(QMenu *fileMenu) override;

private:
    void buildStored();
    void buildNew();
    void refresh();

    LetterBookModel &m_model;
    QGroupBox *m_storedFrame = nullptr;
    QGroupBox *m_newFrame = nullptr;
    QScrollBar *m_browse = nullptr;
    std::array<QWidget *, 5> m_stored{}; // dat1, ogget1, test1, salut1, firm1
    std::array<QWidget *, 5> m_new{};    // datlet, ogget, test, salut, firm
};
