#include "help/ui/GuideWindow.h"

#include "help/GuidePrint.h"
#include "help/Guides.h"
#include "help/ui/HelpLayout.h"
#include "shell/ui/CanvasControls.h"
#include "shell/ui/WindowManager.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// The quick manual is wider than the guides of the windows, which stand
// beside the working window.
bool isManual(const QString &name)
{
    return name == QStringLiteral("manuale");
}

} // namespace

GuideWindow::GuideWindow(WindowManager &manager, const QString &name) : m_manager(manager)
{
    setObjectName(name);
    setWindowTitle(QStringLiteral("Guida in linea"));
    const Guides::Guide *guide = Guides::find(name);
    const QSize size(HelpLayout::pixels(isManual(name) ? 9600 : 5640), HelpLayout::pixels(6825));
    const int w = size.width();
    const int h = size.height();

    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPointSizeF(8.5);
    setFont(font);

    m_title = new QLabel(guide ? guide->title : QString(), this);
    m_title->setObjectName(QStringLiteral("Label1"));
    m_title->setGeometry(8, 8, w - 16, 26);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(CanvasControls::intenseYellow() +
                           QStringLiteral(" border: 1px solid #808000; font-weight: bold;"));

    m_text = new QLabel(guide ? Guides::text(name) : QString(), this);
    m_text->setObjectName(QStringLiteral("Label2"));
    m_text->setGeometry(8, 40, w - 16, h - 84);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setStyleSheet(QStringLiteral("background: white; border: 1px solid #a0a0a0;"
                                         " padding: 4px;"));

    const int buttonWidth = (w - 32) / 3;
    const auto button = [&](const QString &objectName, const QString &caption, int column,
                            const QString &tooltip) {
        return CanvasControls::button(
            this, objectName, caption,
            QRect(8 + column * (buttonWidth + 8), h - 36, buttonWidth, 26), tooltip);
    };
    const bool manual = isManual(name);
    QPushButton *close =
        button(QStringLiteral("cmdChiudi"), QStringLiteral("&Chiudi"), 0,
               manual ? QStringLiteral("cliccare per chiudere la finestra") : QString());
    QPushButton *print = button(
        QStringLiteral("cmdStampa"), QStringLiteral("S&tampa"), 1,
        manual ? QStringLiteral("cliccare per avere la copia su carta del MANUALE D'USO RAPIDO")
               : QString());
    QPushButton *summary =
        button(QStringLiteral("cmdSommario"), QStringLiteral("&Sommario"), 2,
               manual ? QStringLiteral("cliccare per tornare al sommario") : QString());
    connect(close, &QPushButton::clicked, this, &GuideWindow::unload);
    connect(print, &QPushButton::clicked, this, &GuideWindow::print);
    connect(summary, &QPushButton::clicked, this, &GuideWindow::toSummary);

    HelpLayout::apply(this, size,
                      manual ? std::nullopt : std::optional<int>(HelpLayout::pixels(5467)));
}

QString GuideWindow::title() const
{
    return m_title->text();
}

QString GuideWindow::text() const
{
    return m_text->text();
}

void GuideWindow::print()
{
    GuidePrint::stampaguida(m_manager.workspace(), title(), text());
}

void GuideWindow::toSummary()
{
    m_manager.show(QStringLiteral("sommario"));
}

void GuideWindow::unload()
{
    m_manager.unload(objectName());
}

void GuideWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        unload();
}
