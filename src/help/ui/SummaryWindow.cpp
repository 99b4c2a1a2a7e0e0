#include "help/ui/SummaryWindow.h"

#include "help/GuidePrint.h"
#include "help/ui/HelpLayout.h"
#include "shell/Workspace.h"
#include "shell/ui/CanvasControls.h"
#include "shell/ui/WindowManager.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {

struct Entry
{
    QString label;
    QString window;
};

const QList<Entry> &entryTable()
{
    static const QList<Entry> table = {
        {QStringLiteral(" Manuale d'uso rapido"), QStringLiteral("manuale")},
        {QStringLiteral(" Funzionamento del programma"), QStringLiteral("guidafunzionamento")},
        {QStringLiteral(" Archivio dati"), QStringLiteral("guidaarchivio")},
        {QStringLiteral(" Come stampare"), QStringLiteral("guidastampa")},
        {QStringLiteral(" Dati dello studio"), QStringLiteral("guidastudio")},
        {QStringLiteral(" Anagrafica"), QStringLiteral("guidaanagrafica")},
        {QStringLiteral(" Fasi lavorative"), QStringLiteral("guidalavorative")},
        {QStringLiteral(" Corrispondenza"), QStringLiteral("guidalettere")},
        {QStringLiteral(" Entrate e uscite"), QStringLiteral("guidaacconti")},
        {QStringLiteral(" Fatture"), QStringLiteral("guidafatture")},
        {QStringLiteral(" Archivio"), QStringLiteral("guidaarchiviazione")},
        {QStringLiteral(" Statistiche"), QStringLiteral("guidastatistiche")},
        {QStringLiteral(" Massime"), QStringLiteral("guidamassime")},
        {QStringLiteral(" Modelli"), QStringLiteral("guidamodelli")},
        {QStringLiteral(" Suggerimento del giorno"), QStringLiteral("frmTip")},
    };
    return table;
}

// The last entry of the first group and of the second.
constexpr int firstGroupEnd = 4;
constexpr int secondGroupEnd = 14;

QString labelStyle(bool pressed)
{
    return QStringLiteral("background: rgb(0,255,255); border: %1;")
        .arg(pressed ? QStringLiteral("none") : QStringLiteral("1px solid black"));
}

} // namespace

const QStringList &SummaryWindow::entries()
{
    static const QStringList windows = [] {
        QStringList list;
        for (const Entry &entry : entryTable())
            list << entry.window;
        return list;
    }();
    return windows;
}

SummaryWindow::SummaryWindow(WindowManager &manager, DocumentOpener &opener,
                             const QString &installationFolder)
    : m_manager(manager), m_opener(opener), m_installationFolder(installationFolder)
{
    setObjectName(QStringLiteral("sommario"));
    setWindowTitle(QStringLiteral("Guida in linea: sommario"));
    const QSize size(HelpLayout::pixels(3975), HelpLayout::pixels(6825));
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPointSizeF(8.5);
    setFont(font);

    constexpr int rowHeight = 22;
    constexpr int rowStep = 25;
    constexpr int groupGap = 10;
    int top = 8;
    for (int i = 1; i <= entryTable().size(); ++i) {
        QPushButton *button =
            CanvasControls::button(this, CanvasControls::indexed(QStringLiteral("pulsante"), i),
                                   QStringLiteral("--->"), QRect(8, top, 44, rowHeight), QString());
        connect(button, &QPushButton::clicked, this, [this, i] { openEntry(i); });
        auto *label = new QLabel(entryTable()[i - 1].label, this);
        label->setObjectName(CanvasControls::indexed(QStringLiteral("label"), i));
        label->setGeometry(58, top, size.width() - 66, rowHeight);
        label->setStyleSheet(labelStyle(false));
        label->setMouseTracking(true);
        label->installEventFilter(this);
        m_labels.append(label);
        top += rowStep;
        if (i == firstGroupEnd || i == secondGroupEnd)
            top += groupGap;
    }

    const int buttonTop = size.height() - 36;
    const int buttonWidth = (size.width() - 32) / 3;
    const auto button = [&](const QString &objectName, const QString &caption, int column,
                            const QString &tooltip) {
        return CanvasControls::button(
            this, objectName, caption,
            QRect(8 + column * (buttonWidth + 8), buttonTop, buttonWidth, 26), tooltip);
    };
    QPushButton *print =
        button(QStringLiteral("cmdstampa"), QStringLiteral("&Stampa"), 0,
               QStringLiteral("cliccare per avere la copia su carta dell'intera guida"));
    QPushButton *close = button(QStringLiteral("cmdchiudi"), QStringLiteral("&Chiudi"), 1,
                                QStringLiteral("cliccare per chiudere la finestra"));
    QPushButton *exit = button(QStringLiteral("cmduscita"), QStringLiteral("&USCITA"), 2,
                               QStringLiteral("cliccare per uscire da ") +
                                   manager.workspace().values().productTitle);
    connect(print, &QPushButton::clicked, this, &SummaryWindow::printWholeGuide);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    connect(exit, &QPushButton::clicked, &manager, &WindowManager::uscita);

    HelpLayout::apply(this, size);
}

void SummaryWindow::openEntry(int entry)
{
    if (entry >= 1 && entry <= entries().size())
        m_manager.show(entries()[entry - 1]);
}

void SummaryWindow::printWholeGuide()
{
    GuidePrint::printWholeGuide(m_manager.workspace(), m_opener, m_installationFolder);
}

bool SummaryWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(watched);
    const int entry = int(m_labels.indexOf(label)) + 1;
    if (entry == 0)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        highlight(label);
        break;
    case QEvent::MouseButtonPress:
        label->setStyleSheet(labelStyle(true));
        openEntry(entry);
        break;
    case QEvent::MouseButtonRelease:
        label->setStyleSheet(labelStyle(false));
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void SummaryWindow::highlight(QLabel *label)
{
    for (QLabel *each : std::as_const(m_labels)) {
        QFont font = each->font();
        font.setBold(each == label);
        each->setFont(font);
    }
}
