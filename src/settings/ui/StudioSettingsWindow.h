#pragma once

#include "settings/StudioSettingsModel.h"
#include "shell/ui/WorkingWindow.h"

#include <array>
#include <functional>

class QComboBox;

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
    QStringList inlineHelp() const override;

private:
    void buildIdentity();
    void addField(StudioSettingsModel::Field field, QLineEdit *edit);
    void buildElectronicInvoiceData(QWidget *frame, int top, int step);
    void changeFiscal(const std::function<void(StudioFiscalData &)> &change);
    void buildGeneralSettings();
    void buildList(StudioSettingsModel::List which);
    void buildNote();
    void buildWebAddress();
    void refresh();

    StudioSettingsModel &m_model;
    std::array<QLineEdit *, StudioSettingsModel::fieldCount> m_fields{};
    std::array<RowGrid *, 2> m_lists{}; // phases, expense types
    // The data of the electronic invoice: postal code, province, form,
    // regime, fund type, payment.
    QLineEdit *m_cap = nullptr;
    QLineEdit *m_provincia = nullptr;
    QComboBox *m_forma = nullptr;
    QComboBox *m_regime = nullptr;
    QComboBox *m_cassa = nullptr;
    QComboBox *m_pagamento = nullptr;
    QComboBox *m_webPage = nullptr;
    QLineEdit *m_webAddress = nullptr;
};
