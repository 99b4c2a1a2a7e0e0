#pragma once

#include "docout/OutputResult.h"
#include "library/TemplateLibrary.h"
#include "shell/WindowModel.h"

#include <QStringList>

// The templates window (modelli): the two lists of templates, the template
// chosen and shown read-only, its export to a new document, the forum page
// and the window's in-line help.
class TemplatesModel : public WindowModel
{
    Q_OBJECT

public:
    using List = TemplateLibrary::List;

    explicit TemplatesModel(Workspace &workspace);

    // The entries of a list as the list shows them: "   7) contratto d'uso".
    QStringList entries(List list) const;
    // The text a list's entry shows for entry k.
    static QString entryLine(int k, const QString &title);

    // Shows entry k (from 1) of a list (List1_Click, List2_Click).
    void show(List list, int k);
    // The template shown: its title (tit) and text (testo), empty before
    // any is chosen.
    QString shownTitle() const { return m_title; }
    QString shownText() const { return m_text; }
    // The tooltip of a list: the title of its entry last chosen.
    QString listTooltip(List list) const;

    // Exports the text shown to a new document, justified in Ms Sans Serif
    // at 12 points and nothing else (stampa_Click).
    OutputResult exportShown();
    // Opens the forum page on condominium matters in the browser (forum_Click).
    void openForum();
    // The window's in-line help (aiuto_Click): its lines, with no icon and
    // the product's name as title.
    static QStringList aidLines();
    void showAid() const;

    static QString choosingHint();
    static QString shownHint();
    static QString loadingHint();
    static QString finishedHint();

private:
    QString m_title;
    QString m_text;
    QString m_tooltips[2];
};
