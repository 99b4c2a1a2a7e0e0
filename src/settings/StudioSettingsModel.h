#pragma once

#include "settings/PresetList.h"
#include "shell/WindowModel.h"
#include "store/FiscalData.h"
#include "store/StudioSettings.h"

#include <QMap>
#include <QString>

#include <array>

class Workspace;

// The studio window (datistudio): the studio's identity, the general
// settings and the two preset lists, read from and saved to the studio
// settings file. The program-wide settings in workspace.studio() follow the
// window: the identity, the fund name and the lists as they are typed, the
// three percentages only when the file is read.
class StudioSettingsModel : public WindowModel
{
    Q_OBJECT

public:
    // The sixteen text fields in screen order: the twelve identity fields,
    // the fund name and the three percentages.
    enum Field
    {
        Rag,
        Nom,
        Ind,
        Cit,
        Reg,
        Cod,
        Piv,
        Tel,
        Numfax,
        Em,
        Sit,
        Altr,
        Den,
        P1,
        P2,
        P3
    };
    static constexpr int fieldCount = 16;
    // The seven identity fields a studio must fill.
    static constexpr int requiredIdentityFields = 7;

    enum class List
    {
        Phases,      // fasi
        ExpenseTypes // tipispesa
    };

    explicit StudioSettingsModel(Workspace &workspace);

    // The fields as at the start of the program: empty, the percentages 2,
    // 20 and 20, both lists empty.
    void reset();
    // Opening the window: the step hint, both lists on entry 1, then the
    // settings file is read.
    void load();
    // Reads the settings file. When it is missing or unreadable the user is
    // told, the fields keep what they show, and what was read before the
    // failure (percentages, list entries) stays in effect.
    void readFile(); // "&Apri..."

    const QString &field(Field field) const { return m_fields[field]; }
    void setField(Field field, const QString &text);

    const PresetList &list(List which) const;
    void setScrollPosition(List which, int position); // VScroll1_Change / VScroll2_Change
    void setRowText(List which, int row, const QString &text);

    // Tells the first problem found, or that the data are complete.
    void check(); // "&Controlla dati immessi"
    // Checks, closes the gaps of the lists and writes the file. True when
    // the file was written.
    bool save(); // "&Salva"
    // True when the check passes and the registry may be shown.
    bool proceed(); // "&Procedi"
    // Empties every field and both lists; the percentages in effect stay.
    void clear();
    // The studio print, without any check.
    void print(); // "S&tampa dati finestra"

    QStringList inlineHelp() const;

    // What the electronic invoice needs of the studio beyond the settings
    // file (regime, postal code, province, fund type, form, payment), kept in
    // its companion file: read with the settings file, saved with it.
    const StudioFiscalData &fiscal() const { return m_fiscal; }
    void setFiscal(const StudioFiscalData &fiscal);
    // The address of a web page the program opens (WebAddresses::pages, by
    // key): the studio's own when it gave one, else the program's. Kept in
    // the studio's file of addresses, read and saved with the settings.
    QString webAddress(const QString &key) const;
    // An empty text, or the program's address, gives the page back to the program.
    void setWebAddress(const QString &key, const QString &address);

    // The window's data as settings: the fields (the percentages as typed in
    // p1, p2, p3) and the used entries of both lists.
    StudioSettings shown() const;

private:
    enum class CheckRequest
    {
        ByUser,
        BySaveOrProceed
    };

    PresetList &mutableList(List which);
    bool check(CheckRequest request);
    // Shows the refusal when a text holds a character the settings file
    // cannot hold; returns whether every text can be stored.
    bool requireStorable();
    void updateStepHint();
    // Copies the identity, the fund name and the lists into the settings in
    // effect.
    void publish();

    std::array<QString, fieldCount> m_fields;
    PresetList m_phases;
    PresetList m_expenseTypes;
    StudioFiscalData m_fiscal;
    QMap<QString, QString> m_webAddresses; // the studio's own, by page key
};
