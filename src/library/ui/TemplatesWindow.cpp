#include "library/ui/TemplatesWindow.h"

#include "library/TemplatesModel.h"
#include "shell/ui/CanvasControls.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using CanvasControls::button;
using CanvasControls::captionStyle;
using CanvasControls::label;
using List = TemplatesModel::List;

const QString chooseTip = QStringLiteral("scegli il modello da visualizzare");

} // namespace

TemplatesWindow::TemplatesWindow(WindowManager &manager, TemplatesModel &model)
    : WorkingWindow(manager, WindowId::Templates), m_model(model)
{
    setOwnEntry(FrameAction::FilePrint, [this] { m_model.exportShown(); });
    setOwnEntry(FrameAction::ToolbarPrint, [this] { m_model.exportShown(); });
    setOwnEntry(FrameAction::AiutoButton, [this] { m_model.showAid(); });
    QLabel *heading =
        label(canvas(), QStringLiteral("Label1"), QStringLiteral("Modelli per il professionista"),
              QRect(6, 2, 628, 22), QStringLiteral("font-weight: bold;"));
    QFont bigger = heading->font();
    bigger.setPointSizeF(11);
    heading->setFont(bigger);

    m_lists[0] = addList(1, QStringLiteral("modelli per la casa e il condominio"), 28, 170);
    m_lists[1] = addList(2, QStringLiteral("modelli per lo studio professionale"), 204, 160);

    m_title = label(canvas(), QStringLiteral("tit"), QString(), QRect(256, 28, 378, 18),
                    captionStyle(CanvasControls::intenseYellow()));
    m_text = new QPlainTextEdit(canvas());
    m_text->setObjectName(QStringLiteral("testo"));
    m_text->setGeometry(256, 48, 378, 316);
    m_text->setReadOnly(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    QPushButton *forum =
        button(canvas(), QStringLiteral("forum"), QStringLiteral("f&orum"), QRect(322, 374, 54, 22),
               QStringLiteral("cliccare per visualizzare le pagine web del forum sul condominio"));
    connect(forum, &QPushButton::clicked, this, [this] { m_model.openForum(); });

    connect(&m_model, &TemplatesModel::changed, this, &TemplatesWindow::refresh);
    refresh();
}

QListWidget *TemplatesWindow::addList(int number, const QString &caption, int top, int height)
{
    const List list = List(number);
    label(canvas(), QStringLiteral("Label%1").arg(number + 1), caption, QRect(6, top, 244, 18),
          captionStyle(CanvasControls::intenseYellow()), chooseTip);
    auto *box = new QListWidget(canvas());
    box->setObjectName(QStringLiteral("List%1").arg(number));
    box->setGeometry(6, top + 20, 244, height - 20);
    // Long titles wrap instead of running off the list.
    box->setWordWrap(true);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->addItems(m_model.entries(list));
    connect(box, &QListWidget::itemClicked, this,
            [this, box, list](QListWidgetItem *item) { m_model.show(list, box->row(item) + 1); });
    return box;
}

void TemplatesWindow::refresh()
{
    m_lists[0]->setToolTip(m_model.listTooltip(List::Homes));
    m_lists[1]->setToolTip(m_model.listTooltip(List::Studio));
    m_title->setText(m_model.shownTitle());
    // The text field separates lines with line feeds alone.
    QString shown = m_model.shownText();
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (m_text->toPlainText() != shown)
        m_text->setPlainText(shown);
    showStepHint(m_model.stepHint());
}

QStringList TemplatesWindow::inlineHelp() const
{
    return TemplatesModel::aidLines();
}
