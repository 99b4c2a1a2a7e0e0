#pragma once

#include "shell/ui/WorkingWindow.h"

#include <array>

class PhaseSheetModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class RowGrid;

// The work-phase sheet (lavorative) of the job card open in the registry:
// ten rows of phases with their scroll bar, the totals and the general
// notes. It shows the phase sheet model and forwards the user's edits to it.
class PhaseSheetWindow : public WorkingWindow
{
    Q_OBJECT

public:
    PhaseSheetWindow(WindowManager &manager, PhaseSheetModel &model);

    // Fills the sheet from the registry's open job card and shows it.
    void open() override;

protected:
    QStringList inlineHelp() const override;

private:
    void buildRows();
    void buildTotals();
    void refresh();

    PhaseSheetModel &m_model;
    QGroupBox *m_frame = nullptr;
    RowGrid *m_rows = nullptr;
    QLabel *m_att = nullptr;
    QLineEdit *m_costh = nullptr;
    std::array<QLabel *, 4> m_results{}; // htot, costtot, onor, rest
};
