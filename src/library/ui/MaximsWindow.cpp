#include "library/ui/MaximsWindow.h"

#include "shell/ui/CanvasControls.h"
#include "shell/ui/WindowManager.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

// The maxims file is built into the program's resources (outside any
// namespace, as their initialisation needs).
static MaximStore builtInMaxims()
{
    Q_INIT_RESOURCE(maxims);
    return MaximStore::builtIn();
}

MaximsWindow::MaximsWindow(WindowManager &manager)
    : WorkingWindow(manager, WindowId::Maxims), m_model(manager.workspace(), builtInMaxims())
{
    setOwnEntry(FrameAction::FilePrint, [this] { m_model.printShown(); });
    setOwnEntry(FrameAction::ToolbarPrint, [this] { m_model.printShown(); });
    using CanvasControls::label;
    const QString yellow = CanvasControls::captionStyle(CanvasControls::intenseYellow());

    label(
        canvas(), QStringLiteral("Label1"), m_model.totalCaption(), QRect(6, 6, 190, 20), yellow,
        QStringLiteral("totale delle sentenze disponibili nella corrente versione del programma"));
    m_topics = new QListWidget(canvas());
    m_topics->setObjectName(QStringLiteral("List1"));
    m_topics->setGeometry(6, 30, 190, 336);
    m_topics->addItems(MaximsModel::topicEntries());
    connect(m_topics, &QListWidget::currentRowChanged, this,
            [this](int row) { m_model.chooseTopic(row + 1); });
    connect(m_topics, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { m_model.chooseTopic(m_topics->row(item) + 1); });

    m_topicName = label(canvas(), QStringLiteral("Label2"), QString(), QRect(202, 6, 432, 20),
                        yellow, QStringLiteral("argomento relativo alle massime visualizzate"));
    m_scroll = CanvasControls::scrollBar(canvas(), QStringLiteral("HScroll1"),
                                         QRect(202, 30, 388, 20), 100, false);
    connect(m_scroll, &QScrollBar::valueChanged, this,
            [this](int value) { m_model.browse(value); });
    m_number = label(canvas(), QStringLiteral("conta"), QString(), QRect(594, 30, 40, 20),
                     CanvasControls::numberStyle(),
                     QStringLiteral("numero della massima dell'argomento scelto"));
    m_text = new QPlainTextEdit(canvas());
    m_text->setObjectName(QStringLiteral("sent"));
    m_text->setGeometry(202, 54, 432, 286);
    m_text->setReadOnly(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont reading = m_text->font();
    reading.setPointSizeF(9);
    m_text->setFont(reading);

    QPushButton *print = CanvasControls::button(
        canvas(), QStringLiteral("stampiamo"), QStringLiteral("&Stampa"), QRect(566, 346, 68, 22),
        QStringLiteral("cliccare per stampare la sentenza visualizzata"));
    connect(print, &QPushButton::clicked, this, [this] { m_model.printShown(); });

    connect(&m_model, &MaximsModel::changed, this, &MaximsWindow::refresh);
    refresh();
}

void MaximsWindow::buildPrintMenu(QMenu *fileMenu)
{
    QMenu *submenu = fileMenu->addMenu(QStringLiteral("S&tampa"));
    submenu->setObjectName(QStringLiteral("stam"));
    addFrameAction(FrameAction::FilePrint, submenu)
        ->setText(QStringLiteral("&Sentenza visualizzata"));
    QAction *all = submenu->addAction(QStringLiteral("&Tutte le sentenze dell'argomento"));
    all->setObjectName(QStringLiteral("stampatutte"));
    connect(all, &QAction::triggered, this, [this] { m_model.printAll(); });
}

void MaximsWindow::refresh()
{
    {
        const QSignalBlocker blocker(m_topics);
        m_topics->setCurrentRow(m_model.chosenTopic() - 1);
    }
    m_topics->setToolTip(m_model.listTooltip());
    m_topicName->setText(m_model.topicName());
    {
        const QSignalBlocker blocker(m_scroll);
        m_scroll->setValue(m_model.scrollValue());
    }
    m_number->setText(m_model.chosenTopic() == 0 ? QString()
                                                 : QString::number(m_model.shownNumber()));
    if (m_text->toPlainText() != m_model.shownText())
        m_text->setPlainText(m_model.shownText());
    showStepHint(m_model.stepHint());
}

QStringList MaximsWindow::inlineHelp() const
{
    return {
        QStringLiteral("- Scegliere uno degli argomenti elencati sulla sinistra della finestra;"),
        QStringLiteral("- visualizzare le sentenze disponibili usando la barra di scorrimento "
                       "orizzontale;"),
        QStringLiteral("- stampare la singola sentenza cliccando sul tasto Stampa;"),
        QStringLiteral("- stampare tutte le sentenze dell'argomento scelto cliccando su "
                       "File...Stampa nella barra dei menu;"),
        QStringLiteral("- visualizzare il numero di sentenze disponibili nella casella gialla."),
    };
}
