#include "shell/ui/ElidingLabel.h"

#include <QPainter>
#include <QStyle>
#include <QTextDocument>

void ElidingLabel::paintEvent(QPaintEvent *event)
{
    const QFontMetrics metrics = fontMetrics();
    const auto align = QStyle::visualAlignment(layoutDirection(), alignment());
    // Where QLabel puts its text: inside the margin, and a framed label
    // (as a style sheet's border makes it) half an "x" in from its side.
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int inset = indent();
    if (inset < 0 && frameWidth() > 0)
        inset = metrics.horizontalAdvance(u'x') / 2;
    if (inset > 0 && (align & Qt::AlignLeft))
        area.setLeft(area.left() + inset);
    else if (inset > 0 && (align & Qt::AlignRight))
        area.setRight(area.right() - inset);
    // Lines broken, by the label or in the text, and rich text are drawn as
    // they are.
    if (wordWrap() || text().contains(u'\n') || Qt::mightBeRichText(text()) ||
        metrics.horizontalAdvance(text()) <= area.width()) {
        QLabel::paintEvent(event);
        return;
    }
    QFrame::paintEvent(event); // the frame; the style sheet's background is already there
    QPainter painter(this);
    // A little smaller, when that is enough, keeps a folder number whole.
    QString shown = metrics.elidedText(text(), Qt::ElideRight, area.width());
    QFont font = painter.font();
    const qreal size = font.pointSizeF();
    for (qreal smaller = size - 0.5; size > 0 && smaller >= size * 0.75; smaller -= 0.5) {
        font.setPointSizeF(smaller);
        if (QFontMetrics(font).horizontalAdvance(text()) <= area.width()) {
            painter.setFont(font);
            shown = text();
            break;
        }
    }
    style()->drawItemText(&painter, area, int(align), palette(), isEnabled(), shown,
                          foregroundRole());
}
