#include "help/ui/TipWindow.h"

#include "help/ui/HelpLayout.h"
#include "shell/ui/CanvasControls.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

TipWindow::TipWindow(const QString &tipsPath)
{
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(QStringLiteral("Suggerimento del giorno"));
    const QSize size(460, 230);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    setFont(font);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(12, 12, 48, 48);
    picture->setPixmap(
        QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(40, 40));
    picture->setAlignment(Qt::AlignCenter);

    auto *heading = new QLabel(QStringLiteral("Non tutti sanno che..."), this);
    heading->setObjectName(QStringLiteral("Label1"));
    heading->setGeometry(72, 12, 260, 24);
    QFont bold = font;
    bold.setBold(true);
    bold.setPointSizeF(11);
    heading->setFont(bold);

    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("lblTipText"));
    m_text->setGeometry(72, 42, 256, 176);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setStyleSheet(
        QStringLiteral("background: rgb(255,255,225); border: 1px solid #b0a000; padding: 6px;"));

    const auto button = [this](const QString &name, const QString &caption, int top) {
        return CanvasControls::button(this, name, caption, QRect(340, top, 108, 28), QString());
    };
    QPushButton *previous =
        button(QStringLiteral("cmdprecedente"), QStringLiteral("&Precedente"), 42);
    QPushButton *next = button(QStringLiteral("cmdNextTip"), QStringLiteral("&Successivo"), 78);
    QPushButton *ok = button(QStringLiteral("cmdOK"), QStringLiteral("&Chiudi"), 190);
    connect(previous, &QPushButton::clicked, this, &TipWindow::previousTip);
    connect(next, &QPushButton::clicked, this, &TipWindow::nextTip);
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    next->setDefault(true);

    if (m_tips.load(tipsPath))
        displayCurrentTip();
    else
        m_text->setText(TipList::missingFileText());
    HelpLayout::apply(this, size);
}

QString TipWindow::shownText() const
{
    return m_text->text();
}

void TipWindow::nextTip()
{
    m_tips.next();
    displayCurrentTip();
}

void TipWindow::previousTip()
{
    m_tips.previous();
    displayCurrentTip();
}

void TipWindow::displayCurrentTip()
{
    if (m_tips.count() > 0)
        m_text->setText(m_tips.text());
}
