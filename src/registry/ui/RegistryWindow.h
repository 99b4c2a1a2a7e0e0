#pragma once

#include "docout/OutputResult.h"
#include "shell/ui/WorkingWindow.h"
#include "store/FileNames.h"
#include "store/FiscalData.h"

#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;
class RegistryModel;
class RegistryPrints;
class RowGrid;

// The registry window (anagrafica): customer and supplier lists, the contact
// card and the job card of the open name. It shows the registry model and
// forwards the user's events to it.
class RegistryWindow : public WorkingWindow
{
    Q_OBJECT

public:
    RegistryWindow(WindowManager &manager, RegistryModel &model);

protected:
    QStringList inlineHelp() const override;
    void buildPrintMenu(QMenu *fileMenu) override;
    // Closing the main window is leaving the program: the exit procedure asks.
    void closeEvent(QCloseEvent *event) override;

private:
    // The columns of a list's rows.
    enum ListColumn
    {
        Number,
        Registration,
        Name,
        Option,
        Remove
    };

    void buildList(NameKind kind);
    void buildContactCard();
    // The customer's data for the electronic invoice, in the contact card.
    void buildElectronicInvoiceData(QWidget *frame);
    void changeFiscal(const std::function<void(CustomerFiscalData &)> &change);
    void buildJobCard();
    void refresh();
    void print(const std::function<OutputResult(RegistryPrints &)> &compose);

    RegistryModel &m_model;
    std::array<RowGrid *, 2> m_lists{};
    std::array<QLineEdit *, 10> m_contactFields{};
    std::array<QLineEdit *, 10> m_jobFields{};
    QGroupBox *m_jobFrame = nullptr;
    QScrollBar *m_jobScroll = nullptr;
    QPushButton *m_paste = nullptr;
    QLineEdit *m_cap = nullptr;
    QLineEdit *m_provincia = nullptr;
    QComboBox *m_kind = nullptr; // tipocliente
    QLineEdit *m_recipient = nullptr;
    QLineEdit *m_pec = nullptr;
};
