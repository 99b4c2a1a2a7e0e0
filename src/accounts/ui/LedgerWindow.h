#pragma once

#include "shell/ui/WorkingWindow.h"

#include <array>
#include <memory>

class LedgerDocuments;
class LedgerModel;
class LetterBookModel;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolButton;
class RowGrid;

// The income and outgoings window (acconti) of the job card open in the
// registry: five rows of each table with their scroll bars, totals, the
// note of a payment, and the invoice buttons of each income row. It shows
// the ledger model and forwards the user's edits to it.
class LedgerWindow : public WorkingWindow
{
    Q_OBJECT

public:
    // The reminder letter is written into the letter book.
    LedgerWindow(WindowManager &manager, LedgerModel &model, LetterBookModel &letters);
    ~LedgerWindow() override;

    // Fills the window from the registry's open job card and shows it.
    void open() override;

protected:
    QStringList inlineHelp() const override;

private:
    void buildIncome();
    void buildOutgoings();
    void refresh();
    void refreshIncome();
    void refreshOutgoings();
    // A busy cursor while the invoice numbering walks the registry.
    void showBusy(bool busy);
    // sollecito (lett.): the letter book of the job card, opened through the
    // registry's check, with the reminder as the letter to send.
    void remindByLetter();

    LedgerModel &m_model;
    LetterBookModel &m_letters;
    std::unique_ptr<LedgerDocuments> m_documents;
    QGroupBox *m_incomeFrame = nullptr;
    QGroupBox *m_outgoingsFrame = nullptr;
    RowGrid *m_income = nullptr;
    RowGrid *m_outgoings = nullptr;
    std::array<QLineEdit *, 7> m_incomeTotals{};
    std::array<QLineEdit *, 6> m_outgoingTotals{};
    QScrollBar *m_noteScroll = nullptr;
    QLineEdit *m_onorario = nullptr;
    QLineEdit *m_resto = nullptr;
    QLabel *m_noteNumber = nullptr;
    QLineEdit *m_note = nullptr;
    QPushButton *m_saveIncome = nullptr;
    QPushButton *m_electronic = nullptr; // fattel
    QPushButton *m_saveOutgoings = nullptr;
};
