#include "shell/ui/ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace {

constexpr int size = 32;

QPixmap canvas()
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QIcon windowIcon(int number)
{
    static const QColor colours[] = {"#5b6abf", "#2e7d32", "#00838f", "#6d4c41", "#c62828",
                                     "#ad1457", "#ef6c00", "#4527a0", "#37474f", "#827717"};
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colours[number - 1]);
    p.drawRoundedRect(QRectF(2, 4, 28, 24), 5, 5);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(15);
    p.setFont(font);
    p.drawText(QRect(2, 4, 28, 24), Qt::AlignCenter, QString::number(number));
    return QIcon(pixmap);
}

QIcon drawn(const std::function<void(QPainter &)> &draw)
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor("#263238"), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw(p);
    return QIcon(pixmap);
}

} // namespace

namespace ToolbarIcons {

QIcon icon(int position, FrameAction action)
{
    using A = FrameAction;
    switch (position) {
    case 1:
        action = A::FileOpen;
        break;
    case 2:
        action = A::FileSave;
        break;
    case 3:
        action = A::FileDelete;
        break;
    case 4:
        action = A::FilePrint;
        break;
    case 22:
        action = A::EditCheck;
        break;
    case 23:
        action = A::EditClear;
        break;
    case 24:
        action = A::FileExit;
        break;
    default:
        break;
    }
    if (const auto window = FrameTable::shownWindow(action))
        return windowIcon(int(*window));
    switch (action) {
    case A::FileOpen:
        return drawn([](QPainter &p) {
            p.setBrush(QColor("#ffd54f"));
            p.drawPolygon(QPolygonF({{4, 9}, {12, 9}, {15, 12}, {28, 12}, {28, 26}, {4, 26}}));
        });
    case A::FileSave:
        return drawn([](QPainter &p) {
            p.setBrush(QColor("#64b5f6"));
            p.drawRoundedRect(QRectF(5, 5, 22, 22), 2, 2);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(10, 5, 12, 8));
        });
    case A::FileDelete:
        return drawn([](QPainter &p) {
            p.setBrush(QColor("#ef9a9a"));
            p.drawRect(QRectF(9, 10, 14, 17));
            p.drawLine(QPointF(6, 8), QPointF(26, 8));
            p.drawLine(QPointF(13, 5), QPointF(19, 5));
        });
    case A::FilePrint:
    case A::ToolbarPrint:
        return drawn([](QPainter &p) {
            p.setBrush(Qt::white);
            p.drawRect(QRectF(10, 4, 12, 9));
            p.setBrush(QColor("#90a4ae"));
            p.drawRoundedRect(QRectF(4, 12, 24, 11), 2, 2);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(10, 19, 12, 9));
        });
    case A::HelpGuide:
        return drawn([](QPainter &p) {
            p.setBrush(QColor("#81c784"));
            p.drawRoundedRect(QRectF(6, 4, 20, 24), 2, 2);
            p.drawLine(QPointF(11, 11), QPointF(21, 11));
            p.drawLine(QPointF(11, 16), QPointF(21, 16));
            p.drawLine(QPointF(11, 21), QPointF(18, 21));
        });
    case A::HelpTips:
        return drawn([](QPainter &p) {
            p.setBrush(QColor("#fff176"));
            p.drawEllipse(QRectF(8, 4, 16, 16));
            p.drawLine(QPointF(13, 24), QPointF(19, 24));
            p.drawLine(QPointF(14, 28), QPointF(18, 28));
        });
    case A::HelpSupport:
        return drawn([](QPainter &p) {
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(6, 5, 20, 20), 0, 180 * 16);
            p.setBrush(QColor("#4db6ac"));
            p.drawRoundedRect(QRectF(4, 14, 6, 10), 2, 2);
            p.drawRoundedRect(QRectF(22, 14, 6, 10), 2, 2);
        });
    case A::HelpAbout:
        return drawn([](QPainter &p) {
            p.setBrush(QColor("#4fc3f7"));
            p.drawEllipse(QRectF(4, 4, 24, 24));
            p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
            p.drawPoint(QPointF(16, 10));
            p.drawLine(QPointF(16, 15), QPointF(16, 23));
        });
    case A::EditCheck:
        return drawn([](QPainter &p) {
            p.setPen(QPen(QColor("#2e7d32"), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({{6, 17}, {13, 24}, {26, 8}}));
        });
    case A::EditClear:
        return drawn([](QPainter &p) {
            p.setBrush(QColor("#f48fb1"));
            p.translate(16, 16);
            p.rotate(-40);
            p.drawRoundedRect(QRectF(-11, -6, 22, 12), 2, 2);
            p.drawLine(QPointF(-2, -6), QPointF(-2, 6));
        });
    case A::FileExit:
        return drawn([](QPainter &p) {
            p.setBrush(QColor("#e0e0e0"));
            p.drawRect(QRectF(5, 4, 14, 24));
            p.setPen(QPen(QColor("#c62828"), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawLine(QPointF(14, 16), QPointF(28, 16));
            p.drawPolyline(QPolygonF({{23, 11}, {28, 16}, {23, 21}}));
        });
    default:
        return {};
    }
}

} // namespace ToolbarIcons
