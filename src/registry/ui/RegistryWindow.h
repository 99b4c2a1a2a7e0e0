#pragma once

#include "docout/OutputResult.h"
#include "shell/ui/WorkingWindow.h"
#include "store/FileNames.h"

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;
class RegistryModel;
class RegistryPrints;

// The registry window (anagrafica): customer and supplier lists, the contact
// card and the job card of the open name. It shows the registry model and
// forwards the user's events to it.
class RegistryWindow : public WorkingWindow
{
    Q_OBJECT

public:
    RegistryWindow(WindowManager &manager, RegistryModel &model);

protected:
    bool handle(FrameAction id) override;
    bool isEnabled(FrameAction id) const override;
    QStringList inlineHelp() const override;
    void buildPrintMenu(QMenu *fileMenu) override;
    // Closing the main window is leaving the program: the exit procedure asks.
    void closeEvent(QCloseEvent *event) override;

private:
    struct ListRowWidgets
    {
        QLabel *number;
        QLabel *registration;
        QLabel *name;
        QRadioButton *option;
        QToolButton *remove;
    };
    struct ListWidgets
    {
        QGroupBox *frame;
        std::array<ListRowWidgets, 5> rows;
        QScrollBar *scroll;
    };

    void buildList(NameKind kind);
    void buildContactCard();
    void buildJobCard();
    void refresh();
    void print(const std::function<OutputResult(RegistryPrints &)> &compose);

    RegistryModel &m_model;
    std::array<ListWidgets, 2> m_lists;
    std::array<QLineEdit *, 10> m_contactFields{};
    std::array<QLineEdit *, 10> m_jobFields{};
    QGroupBox *m_jobFrame = nullptr;
    QScrollBar *m_jobScroll = nullptr;
    QPushButton *m_paste = nullptr;
    bool m_refreshing = false;
};
