#include "library/TemplatesModel.h"

#include "docout/DocumentBuilder.h"
#include "shell/Workspace.h"

namespace {

int index(TemplateLibrary::List list)
{
    return int(list) - 1;
}

} // namespace

TemplatesModel::TemplatesModel(Workspace &workspace) : WindowModel(workspace)
{
    const QString chooseTip = QStringLiteral("scegli il modello da visualizzare");
    m_tooltips[0] = chooseTip;
    m_tooltips[1] = chooseTip;
    setStepHint(choosingHint());
}

QString TemplatesModel::choosingHint()
{
    return QStringLiteral("La stampa dei modelli avviene automaticamente su WORD, dove possono "
                          "essere integrati e modificati.");
}

QString TemplatesModel::shownHint()
{
    return QStringLiteral("scegli un altro modello o stampa con Word quello visualizzato");
}

QString TemplatesModel::loadingHint()
{
    return QStringLiteral("sto caricando WORD per la stampa");
}

QString TemplatesModel::finishedHint()
{
    return QStringLiteral("ho visualizzato il documento su Word");
}

QString TemplatesModel::entryLine(int k, const QString &title)
{
    // The number as Str() writes it, a blank for the sign, with two more
    // blanks before the numbers of one digit so that the lists line up.
    const QString number = (k < 10 ? QStringLiteral("  ") : QString()) + u' ' + QString::number(k);
    return number + QStringLiteral(") ") + title;
}

QStringList TemplatesModel::entries(List list) const
{
    QStringList lines;
    const QList<TemplateLibrary::Entry> &all = TemplateLibrary::entries(list);
    for (int k = 1; k <= all.size(); ++k)
        lines.append(entryLine(k, all.at(k - 1).title));
    return lines;
}

void TemplatesModel::show(List list, int k)
{
    const QList<TemplateLibrary::Entry> &all = TemplateLibrary::entries(list);
    if (k < 1 || k > all.size())
        return;
    const TemplateLibrary::Entry &entry = all.at(k - 1);
    m_title = entry.title;
    m_text = entry.text;
    m_tooltips[index(list)] = entry.title;
    setStepHint(shownHint());
}

QString TemplatesModel::listTooltip(List list) const
{
    return m_tooltips[index(list)];
}

OutputResult TemplatesModel::exportShown()
{
    const QString before = stepHint();
    setStepHint(loadingHint());
    DocumentBuilder &document = workspace().documents();
    document.start(m_title.isEmpty() ? QStringLiteral("modello")
                                     : QStringLiteral("modello ") + m_title);
    document.setFontName(QStringLiteral("Ms Sans Serif"));
    document.appendParagraph();
    document.setParagraphFontSize(12);
    document.setParagraphText(m_text);
    document.alignDocument(Alignment::Justified);
    const OutputResult result = document.finish();
    // A document that did not reach the word processor is not announced as
    // shown there (the user has been told why).
    setStepHint(result.status == OutputResult::Status::Opened ? finishedHint() : before);
    return result;
}

void TemplatesModel::openForum()
{
    workspace().openWebPage(QStringLiteral("condominio"));
}

QStringList TemplatesModel::aidLines()
{
    return {QStringLiteral("La finestra è di sola lettura:"),
            QStringLiteral("- stampare il modello su Word;"),
            QStringLiteral("- integrarlo e/o modificarlo e, quindi stamparlo e/o archiviarlo, "
                           "sempre con Word.")};
}

void TemplatesModel::showAid() const
{
    tell(Dialogs::Icon::None, aidLines().join(u'\n'), Title::Product);
}
