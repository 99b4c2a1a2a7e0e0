#pragma once

#include "settings/StudioSettingsModel.h"
#include "shell/ui/WorkingWindow.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class RowGrid;

// The studio window (datistudio): the studio's identity, the general
// settings and the two preset lists, as its model (read at start-up) holds
// them.
class StudioSettingsWindow : public WorkingWindow
{
    Q_OBJECT

public:
    StudioSettingsWindow(WindowManager &manager, StudioSettingsModel &model);

protected:
    bool handle(FrameAction id) override;
    bool isEnabled(FrameAction id) const override;
    QStringList inlineHelp() const override;

private:
    void buildIdentity();
    void addField(StudioSettingsModel::Field field, QLineEdit *edit);
    void buildGeneralSettings();
    void buildList(StudioSettingsModel::List which);
    void buildNote();
    void buildWebAddress();
    void refresh();

    StudioSettingsModel &m_model;
    std::array<QLineEdit *, StudioSettingsModel::fieldCount> m_fields{};
    std::array<RowGrid *, 2> m_lists{}; // phases, expense types
    QComboBox *m_webPage = nullptr;
    QLineEdit *m_webAddress = nullptr;
};
