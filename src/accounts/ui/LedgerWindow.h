#pragma once

#include "shell/ui/WorkingWindow.h"

#include <array>

class LedgerModel;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolButton;

// The income and outgoings window (acconti) of the job card open in the
// registry: five rows of each table with their scroll bars, totals, the
// note of a payment, and the invoice buttons of each income row. It shows
// the ledger model and forwards the user's edits to it.
class LedgerWindow : public WorkingWindow
{
    Q_OBJECT

public:
    LedgerWindow(WindowManager &manager, LedgerModel &model);

    // Fills the window from the registry's open job card and shows it.
    void open() override;

protected:
    bool handle(FrameAction id) override;
    bool isEnabled(FrameAction id) const override;
    QStringList inlineHelp() const override;

private:
    struct IncomeRowWidgets
    {
        QLabel *number = nullptr;
        // acc, datacc, nf, impon, spe, cass, iv, rit, in field order.
        std::array<QLineEdit *, 8> fields{};
        QPushButton *invoice = nullptr;      // fafatt
        QToolButton *deleteNumber = nullptr; // delfat
        QLineEdit *difference = nullptr;     // arr
        QPushButton *compute = nullptr;      // registr
    };
    struct OutgoingRowWidgets
    {
        QLabel *number = nullptr;
        // sp, datsp, nfspe, impsp, spesp, ivsp, ritsp; tiposp is the combo.
        std::array<QLineEdit *, 8> fields{};
        QComboBox *type = nullptr;
        QLineEdit *difference = nullptr; // arrsp
    };

    void buildIncome();
    void buildOutgoings();
    void buildCommands();
    void refresh();
    void refreshIncome();
    void refreshOutgoings();
    void issueInvoice(int visibleRow);
    // A busy cursor while the invoice numbering walks the registry.
    void showBusy(bool busy);

    LedgerModel &m_model;
    QGroupBox *m_incomeFrame = nullptr;
    QGroupBox *m_outgoingsFrame = nullptr;
    std::array<IncomeRowWidgets, 5> m_incomeRows;
    std::array<OutgoingRowWidgets, 5> m_outgoingRows;
    std::array<QLineEdit *, 7> m_incomeTotals{};
    std::array<QLineEdit *, 6> m_outgoingTotals{};
    QScrollBar *m_incomeScroll = nullptr;
    QScrollBar *m_outgoingsScroll = nullptr;
    QScrollBar *m_noteScroll = nullptr;
    QLineEdit *m_onorario = nullptr;
    QLineEdit *m_resto = nullptr;
    QLabel *m_noteNumber = nullptr;
    QLineEdit *m_note = nullptr;
    QPushButton *m_saveIncome = nullptr;
    QPushButton *m_saveOutgoings = nullptr;
    bool m_refreshing = false;
};
