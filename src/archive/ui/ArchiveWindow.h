#pragma once

#include "archive/ArchiveModel.h"
#include "shell/ui/WorkingWindow.h"

#include <QList>

#include <memory>

class QGroupBox;
class QPushButton;
class QScrollBar;
class RegistryModel;
class RowGrid;

// The archive of a year (archivio): ten rows of job cards under the eleven
// sorting headers, the year, the summary and the comment. Read-only.
class ArchiveWindow : public WorkingWindow
{
    Q_OBJECT

public:
    ArchiveWindow(WindowManager &manager, RegistryModel &registry);
    ~ArchiveWindow() override;

    ArchiveModel &model() const { return *m_model; }
    // The cards of the current year gathered, then shown.
    void open() override;

protected:
    QStringList inlineHelp() const override;

private:
    void build();
    void refresh();

    std::unique_ptr<ArchiveModel> m_model;
    QGroupBox *m_frame = nullptr;
    QScrollBar *m_year = nullptr;
    RowGrid *m_rows = nullptr;
    QList<QPushButton *> m_headers;
    QList<QLabel *> m_summary;
    QLabel *m_comment = nullptr;
};
