#pragma once

#include "shell/ui/WorkingWindow.h"

#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class RegistryModel;
class StatisticsModel;

// The statistics window (statistiche): the fifteen options with their "?"
// buttons, the period, the explanation and the result. It owns its model,
// which starts afresh whenever the window is loaded again.
class StatisticsWindow : public WorkingWindow
{
    Q_OBJECT

public:
    StatisticsWindow(WindowManager &manager, RegistryModel &registry);
    ~StatisticsWindow() override;

    StatisticsModel &model() const { return *m_model; }

protected:
    QStringList inlineHelp() const override;

private:
    void buildOptions();
    void buildPeriod();
    void buildTexts();
    void refresh();
    void showBusy(bool busy);

    std::unique_ptr<StatisticsModel> m_model;
    QGroupBox *m_period = nullptr;
    std::array<QComboBox *, 2> m_months{};
    std::array<QComboBox *, 2> m_years{};
    QLabel *m_explanation = nullptr;
    QLabel *m_result = nullptr;
};
