#pragma once

#include "invoices/InvoiceRegisterModel.h"
#include "shell/ui/WorkingWindow.h"

#include <QList>

#include <array>
#include <memory>

class QGroupBox;
class QLineEdit;
class QScrollBar;
class RegistryModel;
class RowGrid;

// The registers of a year (fatture): five rows of the invoices issued and of
// the invoices paid, each table with its year, scroll bar and totals, the
// VAT balance and the comment. Read-only.
class InvoiceRegisterWindow : public WorkingWindow
{
    Q_OBJECT

public:
    InvoiceRegisterWindow(WindowManager &manager, RegistryModel &registry);
    ~InvoiceRegisterWindow() override;

    InvoiceRegisterModel &model() const { return *m_model; }
    // Both tables gathered on the current year, then shown.
    void open() override;

protected:
    QStringList inlineHelp() const override;

private:
    using Table = InvoiceRegisterModel::Table;
    struct TableView
    {
        QGroupBox *frame = nullptr;
        QScrollBar *year = nullptr;
        RowGrid *rows = nullptr;
        QList<QLineEdit *> totals;
    };
    void buildTable(Table table);
    void refresh();
    void refreshIssued();
    void refreshPaid();
    TableView &view(Table table) { return m_views[table == Table::Issued ? 0 : 1]; }

    std::unique_ptr<InvoiceRegisterModel> m_model;
    std::array<TableView, 2> m_views;
    QLineEdit *m_balance = nullptr;
    QLabel *m_balanceCaption = nullptr;
    QLabel *m_comment = nullptr;
};
