#include "shell/ui/SplashWindow.h"

#include "shell/StartupValues.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {

const QSize windowSize(560, 380);
const QSize pictureSize(180, 342);
const int bandHeight = 36;

const QColor paper(0xf6, 0xf3, 0xec);
const QColor ink(0x1f, 0x3a, 0x5f);
const QColor muted(0x6b, 0x72, 0x80);
const QColor accent(0xc8, 0x8a, 0x2c);
const QColor bandText(0xec, 0xe6, 0xd6);

QFont splashFont(int pixelSize, QFont::Weight weight = QFont::Normal, bool italic = false,
                 bool serif = false)
{
    QFont f;
    if (serif) {
        f.setFamilies({QStringLiteral("Georgia"), QStringLiteral("DejaVu Serif"),
                       QStringLiteral("Liberation Serif"), QStringLiteral("serif")});
        f.setStyleHint(QFont::Serif);
    }
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    f.setItalic(italic);
    return f;
}

void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette colours = widget->palette();
    colours.setColor(role, colour);
    widget->setPalette(colours);
}

void drawCompass(QPainter &p)
{
    const QPointF hinge(124, 26);
    const QPointF needle(100, 114);
    const QPointF pencil(154, 106);
    const qreal radius = QLineF(needle, pencil).length();

    QPen arc(QColor(255, 255, 255, 150), 1.2, Qt::DashLine);
    p.setPen(arc);
    p.setBrush(Qt::NoBrush);
    const qreal start = QLineF(needle, pencil).angle();
    p.drawArc(QRectF(needle.x() - radius, needle.y() - radius, 2 * radius, 2 * radius),
              qRound((start - 14) * 16), 104 * 16);

    p.setPen(QPen(accent, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hinge, needle + QPointF(1.5, -5));
    p.drawLine(hinge, pencil + QPointF(-1.5, -5));
    p.setPen(QPen(QColor(0xe8, 0xe8, 0xe8), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(needle + QPointF(1.5, -5), needle);
    p.setPen(QPen(QColor(0x3a, 0x3a, 0x3a), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pencil + QPointF(-1.5, -5), pencil);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawEllipse(hinge, 5, 5);
    p.drawRoundedRect(QRectF(hinge.x() - 2, hinge.y() - 16, 4, 12), 1.5, 1.5);
    p.setBrush(ink);
    p.drawEllipse(hinge, 2, 2);
}

void drawElevation(QPainter &p)
{
    p.setPen(QPen(QColor(255, 255, 255, 225), 1.3));
    p.setBrush(Qt::NoBrush);
    const QRectF body(32, 176, 112, 74);
    p.drawRect(body);
    p.drawPolyline(QPolygonF{{24, 182}, {88, 136}, {152, 182}});
    p.drawLine(QPointF(118, 152), QPointF(118, 138));
    p.drawLine(QPointF(118, 138), QPointF(128, 138));
    p.drawLine(QPointF(128, 138), QPointF(128, 159));
    p.drawRect(QRectF(78, 212, 20, 38));
    for (const qreal x : {44.0, 112.0}) {
        const QRectF window(x, 194, 20, 24);
        p.drawRect(window);
        p.drawLine(QPointF(window.center().x(), window.top()),
                   QPointF(window.center().x(), window.bottom()));
        p.drawLine(QPointF(window.left(), window.center().y()),
                   QPointF(window.right(), window.center().y()));
    }
    p.drawLine(QPointF(16, 250), QPointF(164, 250));

    // The dimension line under the elevation.
    p.setPen(QPen(QColor(255, 255, 255, 160), 1));
    const qreal y = 266;
    p.drawLine(QPointF(32, y), QPointF(144, y));
    for (const qreal x : {32.0, 144.0}) {
        p.drawLine(QPointF(x, y - 5), QPointF(x, y + 5));
        p.drawLine(QPointF(x - 3, y + 3), QPointF(x + 3, y - 3));
    }
    p.setFont(splashFont(9));
    p.drawText(QRectF(32, y - 14, 112, 12), Qt::AlignCenter, QStringLiteral("12.00"));
}

void drawTitleBlock(QPainter &p, const QString &title)
{
    const QRectF block(56, 290, 110, 38);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.setBrush(QColor(255, 255, 255, 18));
    p.drawRect(block);
    p.drawLine(QPointF(block.left(), block.top() + 22), QPointF(block.right(), block.top() + 22));
    const qreal split = block.left() + 64;
    p.drawLine(QPointF(split, block.top() + 22), QPointF(split, block.bottom()));
    p.setPen(QColor(255, 255, 255, 235));
    QFont titleFont = splashFont(12, QFont::Bold, false, true);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    p.setFont(titleFont);
    p.drawText(QRectF(block.left(), block.top(), block.width(), 22), Qt::AlignCenter,
               title.toUpper());
    p.setFont(splashFont(8));
    p.drawText(QRectF(block.left(), block.top() + 22, split - block.left(), 16), Qt::AlignCenter,
               QStringLiteral("scala 1:100"));
    p.drawText(QRectF(split, block.top() + 22, block.right() - split, 16), Qt::AlignCenter,
               QStringLiteral("tav. 1"));
}

// A blueprint: a drawing grid with a building elevation, a compass and the
// title block of the sheet.
QPixmap drawPicture(const QSize &size, qreal ratio, const QString &title)
{
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient background(0, 0, 0, size.height());
    background.setColorAt(0, QColor(0x1d, 0x42, 0x6b));
    background.setColorAt(1, QColor(0x10, 0x26, 0x40));
    p.fillRect(QRect(QPoint(0, 0), size), background);

    for (int step = 10; step < qMax(size.width(), size.height()); step += 10) {
        p.setPen(QPen(QColor(255, 255, 255, step % 50 == 0 ? 40 : 16), 1));
        p.drawLine(QPointF(step + 0.5, 0), QPointF(step + 0.5, size.height()));
        p.drawLine(QPointF(0, step + 0.5), QPointF(size.width(), step + 0.5));
    }

    drawElevation(p);
    drawCompass(p);
    drawTitleBlock(p, title);
    return pixmap;
}

} // namespace

SplashWindow::SplashWindow(const StartupValues &values, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(values.productTitle);
    setFixedSize(windowSize);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, paper);

    for (int i = 1; i <= labelCount; ++i)
        m_labels.append(addLabel(i));
    label(1)->setText(QStringLiteral("© %1 - 20%2")
                          .arg(values.versionDate.right(4))
                          .arg(values.finalYear, 2, 10, QLatin1Char('0')));
    label(2)->setText(QStringLiteral("                         presenta"));
    label(3)->setText(values.productTitle);
    label(4)->setText(values.subtitle);
    label(5)->setText(QStringLiteral("EDIZIONE PROFESSIONALE - VERSIONE ") + values.version);
    label(6)->setText(QStringLiteral("per ingegneri, architetti e geometri"));
    label(7)->setText(QStringLiteral("data di rilascio ") + values.versionDate);
    label(8)->setText(
        QStringLiteral("(cliccare sulla finestra per iniziare; premere un tasto per uscire)"));

    label(1)->setFont(splashFont(11));
    label(2)->setFont(splashFont(14, QFont::Normal, true));
    label(3)->setFont(splashFont(50, QFont::Bold, false, true));
    label(4)->setFont(splashFont(16, QFont::Normal, false, true));
    label(5)->setFont(splashFont(11, QFont::DemiBold));
    label(6)->setFont(splashFont(13));
    label(7)->setFont(splashFont(11));
    label(8)->setFont(splashFont(12, QFont::Normal, true));
    for (int i = 1; i <= labelCount; ++i)
        setColour(label(i), QPalette::WindowText, i >= 2 && i <= 5 ? ink : muted);
    setColour(label(8), QPalette::WindowText, bandText);
    label(1)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label(8)->setAlignment(Qt::AlignCenter);

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setFixedSize(pictureSize);
    m_picture->setPixmap(drawPicture(pictureSize, devicePixelRatioF(), values.productTitle));

    auto *rule = new QFrame(this);
    rule->setFixedSize(64, 3);
    rule->setAutoFillBackground(true);
    setColour(rule, QPalette::Window, accent);

    auto *text = new QVBoxLayout;
    text->setContentsMargins(26, 26, 22, 14);
    text->setSpacing(0);
    text->addWidget(label(2));
    text->addWidget(label(3));
    text->addSpacing(2);
    text->addWidget(rule);
    text->addSpacing(12);
    text->addWidget(label(4));
    text->addSpacing(6);
    text->addWidget(label(6));
    text->addStretch();
    text->addWidget(label(5));
    text->addSpacing(3);
    text->addWidget(label(7));
    text->addSpacing(10);
    text->addWidget(label(1));

    auto *top = new QHBoxLayout;
    top->setSpacing(0);
    top->addWidget(m_picture, 0, Qt::AlignTop);
    top->addLayout(text, 1);

    auto *band = new QWidget(this);
    band->setFixedHeight(bandHeight);
    band->setAutoFillBackground(true);
    setColour(band, QPalette::Window, ink);
    auto *bandLayout = new QHBoxLayout(band);
    bandLayout->setContentsMargins(8, 0, 8, 0);
    bandLayout->addWidget(label(8));

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(1, 1, 1, 1);
    root->setSpacing(0);
    root->addLayout(top, 1);
    root->addWidget(band);

    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

QLabel *SplashWindow::addLabel(int index)
{
    auto *l = new QLabel(this);
    l->setObjectName(QStringLiteral("label_%1").arg(index));
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel *SplashWindow::label(int index) const
{
    return index >= 1 && index <= m_labels.size() ? m_labels[index - 1] : nullptr;
}

void SplashWindow::showClosingText()
{
    label(2)->setText(QStringLiteral("       elaborazione eseguita con"));
}

void SplashWindow::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

// Labels and the picture leave mouse events to the window, so one handler
// serves them all.
void SplashWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void SplashWindow::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    emit keyPressed();
}

// The window stays as it is: whoever shows it decides whether the run ends.
void SplashWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    emit closeRequested();
}

void SplashWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(ink);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
