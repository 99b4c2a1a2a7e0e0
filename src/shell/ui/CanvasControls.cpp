#include "shell/ui/CanvasControls.h"

#include "shell/ui/ElidingLabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace CanvasControls {

QString intenseYellow()
{
    return QStringLiteral("background: rgb(255,255,0);");
}

QString paleYellow()
{
    return QStringLiteral("background: rgb(255,255,128);");
}

QString lightCyan()
{
    return QStringLiteral("background: rgb(192,255,255);");
}

QString cyan()
{
    return QStringLiteral("background: rgb(0,255,255);");
}

QString silver()
{
    return QStringLiteral("background: rgb(192,192,192);");
}

QString lightGrey()
{
    return QStringLiteral("background: rgb(228,228,228);");
}

QString captionStyle(const QString &colour)
{
    return colour + QStringLiteral(" padding-left: 2px;");
}

QString numberStyle()
{
    return intenseYellow() + QStringLiteral(" qproperty-alignment: AlignCenter;");
}

void markReadable(QLineEdit *field, bool readable)
{
    static const QString wrong = QStringLiteral("QLineEdit { background: rgb(255,176,176); }");
    const QString style = readable ? QString() : wrong;
    if (field->styleSheet() != style)
        field->setStyleSheet(style);
}

QLabel *label(QWidget *parent, const QString &objectName, const QString &text,
              const QRect &geometry, const QString &style, const QString &tooltip)
{
    // A text too wide for its label is drawn smaller or cut, never clipped.
    auto *l = new ElidingLabel(text, parent);
    l->setObjectName(objectName);
    l->setGeometry(geometry);
    l->setStyleSheet(style);
    l->setToolTip(tooltip);
    return l;
}

QLineEdit *shownFigure(QWidget *parent, const QString &objectName, const QRect &geometry,
                       const QString &tooltip)
{
    QLineEdit *edit = field(parent, objectName, geometry, tooltip);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

void fitWords(QLabel *label, qreal smallest)
{
    QFont font = label->font();
    const QStringList words = label->text().split(u' ', Qt::SkipEmptyParts);
    // The caption styles draw a one-pixel border on each side.
    const int room = label->width() - 2 * label->margin() - 4;
    const auto fits = [&] {
        const QFontMetrics metrics(font);
        return std::all_of(words.cbegin(), words.cend(), [&](const QString &word) {
            return metrics.horizontalAdvance(word) <= room;
        });
    };
    while (!fits() && font.pointSizeF() - 0.5 >= smallest)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label->setFont(font);
}

QPushButton *button(QWidget *parent, const QString &objectName, const QString &text,
                    const QRect &geometry, const QString &tooltip)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(objectName);
    b->setGeometry(geometry);
    b->setToolTip(tooltip);
    return b;
}

QLineEdit *field(QWidget *parent, const QString &objectName, const QRect &geometry,
                 const QString &tooltip)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setGeometry(geometry);
    edit->setToolTip(tooltip);
    return edit;
}

QScrollBar *scrollBar(QWidget *parent, const QString &objectName, const QRect &geometry,
                      int maximum, bool vertical)
{
    auto *bar = new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, parent);
    bar->setObjectName(objectName);
    bar->setRange(1, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(5);
    bar->setGeometry(geometry);
    return bar;
}

void showText(QLineEdit *field, const QString &text)
{
    if (field->text() == text)
        return;
    field->setText(text);
    field->setCursorPosition(0);
}

QString indexed(const QString &name, int index)
{
    return name + u'_' + QString::number(index);
}

} // namespace CanvasControls
