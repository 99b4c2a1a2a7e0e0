#include "shell/ui/ClsResize.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QWidget>

#include <algorithm>

namespace {

// Which of a control's four coordinates follow the window.
struct Follow
{
    bool left = true;
    bool top = true;
    bool width = true;
    bool height = true;
};

Follow followFromTag(const QString &tag)
{
    if (!tag.startsWith(u'@'))
        return {};
    const QString letters = tag.mid(1).toUpper();
    return {letters.contains(u'L'), letters.contains(u'T'), letters.contains(u'W'),
            letters.contains(u'H')};
}

bool isLine(const QWidget *widget)
{
    const auto *frame = qobject_cast<const QFrame *>(widget);
    return frame && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine);
}

bool isBar(const QWidget *widget)
{
    return qobject_cast<const QMenu *>(widget) || qobject_cast<const QMenuBar *>(widget) ||
           qobject_cast<const QToolBar *>(widget) || qobject_cast<const QStatusBar *>(widget);
}

bool layoutHolds(QLayout *layout, const QWidget *widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget)
            return true;
        if (item->layout() && layoutHolds(item->layout(), widget))
            return true;
    }
    return false;
}

bool placedByLayout(const QWidget *widget)
{
    QWidget *parent = widget->parentWidget();
    return parent && parent->layout() && layoutHolds(parent->layout(), widget);
}

// The widgets whose children count as controls of the window: the widget
// itself when it is a plain container, the pages of a tab or stacked widget;
// nothing for a composite widget, whose children are its own inner parts.
QList<QWidget *> containersIn(QWidget *widget)
{
    QList<QWidget *> containers;
    if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            containers.append(tabs->widget(i));
    } else if (auto *stack = qobject_cast<QStackedWidget *>(widget)) {
        for (int i = 0; i < stack->count(); ++i)
            containers.append(stack->widget(i));
    } else if (widget->metaObject() == &QWidget::staticMetaObject ||
               widget->metaObject() == &QFrame::staticMetaObject ||
               qobject_cast<QGroupBox *>(widget)) {
        containers.append(widget);
    }
    return containers;
}

QFont scaledFont(const QFont &font, double ratio)
{
    QFont scaled = font;
    if (font.pointSizeF() > 0)
        scaled.setPointSizeF(font.pointSizeF() * ratio);
    else if (font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, qRound(font.pixelSize() * ratio)));
    return scaled;
}

void setFontIfChanged(QWidget *widget, const QFont &font)
{
    if (widget->font() != font)
        widget->setFont(font);
}

} // namespace

ClsResize::ClsResize(QObject *parent) : QObject(parent) {}

void ClsResize::setSourceForm(QWidget *form)
{
    if (m_source)
        m_source->removeEventFilter(this);
    m_source = form;
    m_records.clear();
    m_needsRecording = true;
    if (m_source)
        m_source->installEventFilter(this);
}

void ClsResize::ReInitialise()
{
    if (!m_source)
        return;
    m_recordedWidth = m_source->width();
    m_recordedHeight = m_source->height();
    m_sourceFont = m_source->font();
    m_records.clear();
    collect(m_source);
    m_needsRecording = false;
}

void ClsResize::collect(QWidget *parent)
{
    for (QObject *child : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow() || isBar(widget))
            continue;
        if (!placedByLayout(widget)) {
            const QRect g = widget->geometry();
            Record record{widget, isLine(widget), g.x(), g.y(), g.width(), g.height()};
            record.font = widget->font();
            if (record.line) {
                record.c = g.x() + g.width();
                record.d = g.y() + g.height();
            }
            m_records.append(record);
        }
        for (QWidget *container : containersIn(widget))
            collect(container);
    }
}

QList<QWidget *> ClsResize::controls() const
{
    QList<QWidget *> widgets;
    for (const Record &record : m_records) {
        if (record.control)
            widgets.append(record.control);
    }
    return widgets;
}

void ClsResize::SizeFormToScreen(int percent)
{
    if (!m_source)
        return;
    if (m_needsRecording)
        ReInitialise();
    const QRect screen = screenGeometry();
    if (screen.isEmpty())
        return;
    const int share = std::clamp(percent, 0, 255);
    const int height = share * screen.height() / 100;
    const int width = share * screen.width() / 100;
    QWidget *window = m_source->window();
    window->move(screen.left() + (screen.width() - width) / 2,
                 screen.top() + (screen.height() - height) / 2);
    window->resize(width, height);
    ResizeControls();
}

QRect ClsResize::screenGeometry() const
{
    if (!m_screenGeometry.isNull())
        return m_screenGeometry;
    const QScreen *screen = m_source->window()->screen();
    return screen ? screen->availableGeometry() : QRect();
}

void ClsResize::ResizeControls()
{
    if (!m_source || m_needsRecording || m_records.isEmpty() || m_source->window()->isMinimized())
        return;
    if (m_recordedWidth <= 0 || m_recordedHeight <= 0)
        return;
    const double rx = double(m_source->width()) / m_recordedWidth;
    const double ry = double(m_source->height()) / m_recordedHeight;

    const double textRatio = std::min(rx, ry);

    const bool drawing = m_source->updatesEnabled();
    if (drawing)
        m_source->setUpdatesEnabled(false);
    setFontIfChanged(m_source, scaledFont(m_sourceFont, textRatio));
    for (const Record &record : std::as_const(m_records)) {
        QWidget *control = record.control;
        if (!control)
            continue;
        const Follow follow = followFromTag(control->property("tag").toString());
        const QRect now = control->geometry();
        const int a = follow.left ? qRound(record.a * rx) : now.x();
        const int b = follow.top ? qRound(record.b * ry) : now.y();
        if (record.line) {
            const int x2 = follow.width ? qRound(record.c * rx) : now.x() + now.width();
            const int y2 = follow.height ? qRound(record.d * ry) : now.y() + now.height();
            control->setGeometry(a, b, std::max(0, x2 - a), std::max(0, y2 - b));
        } else {
            const int c = follow.width ? qRound(record.c * rx) : now.width();
            const int d = follow.height ? qRound(record.d * ry) : now.height();
            control->setGeometry(a, b, c, d);
        }
        // Every control's own: one with a style sheet does not follow its
        // parent's font.
        setFontIfChanged(control, scaledFont(record.font, textRatio));
    }
    if (drawing)
        m_source->setUpdatesEnabled(true);
}

bool ClsResize::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_source && event->type() == QEvent::Resize)
        ResizeControls();
    return QObject::eventFilter(watched, event);
}
