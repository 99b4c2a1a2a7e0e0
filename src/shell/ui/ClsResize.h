#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

// Keeps the controls of a window in the proportions it was designed with.
//
// The design geometry of every control is recorded once; on every resize of
// the window each control is moved and stretched by the ratio between the
// window's current size and its recorded one, always from the recorded
// values, so rounding never accumulates.
//
// Setting the source form installs an event filter on it that calls
// ResizeControls() on every QEvent::Resize: the window needs no resizeEvent
// of its own. The managed window may be any widget; for a main window, pass
// its central widget, which holds the absolutely positioned controls.
//
// Controls are the descendants of the window in creation order, except:
// widgets placed by a layout (their own children are still looked at),
// separate windows, menus, menu bars, tool bars and status bars (with all
// their children), and the inner parts of composite widgets (only plain
// QWidget and QFrame containers, group boxes and the pages of tab and stacked
// widgets are looked into). Widgets created after recording are not managed.
//
// A QFrame drawn as a horizontal or vertical line is recorded by its end
// points x1, y1, x2, y2 (x2 = left + width, y2 = top + height); every other
// control by left, top, width and height.
//
// The dynamic property "tag" (a QString) of a control says which coordinates
// follow the window: a tag beginning with "@" lists after it the letters
// L (left or x1), T (top or y1), W (width or x2) and H (height or y2), in any
// case and with any separators; an empty tag, or one not beginning with "@",
// counts as all four. So "@L,T" moves a control without stretching it.
//
// Text follows the window too: the window's font and every control's font
// are recorded with the geometry and scaled by the smaller of the two
// ratios, so captions grow and shrink with their controls and still fit.
class ClsResize : public QObject
{
    Q_OBJECT

public:
    explicit ClsResize(QObject *parent = nullptr);

    QWidget *SourceForm() const { return m_source; }
    // Set once, right after creating the object. Records are taken later, by
    // SizeFormToScreen() or ReInitialise().
    void setSourceForm(QWidget *form);

    // Takes the records afresh from the window's current geometry.
    void ReInitialise();

    // Sizes the window (the top-level window of the source form) to percent
    // (0 to 255) of the screen's available area, centred on it, then resizes
    // the controls. Records first when they have not been taken yet.
    void SizeFormToScreen(int percent);

    // Applies the ratios to every recorded control. Does nothing when there
    // are no controls, the window is minimised or the records are not taken.
    void ResizeControls();

    // The managed controls, in recording order.
    QList<QWidget *> controls() const;

    // The screen area SizeFormToScreen() works in; a null rectangle (the
    // default) means the available geometry of the window's screen.
    void setScreenGeometry(const QRect &geometry) { m_screenGeometry = geometry; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Record
    {
        QPointer<QWidget> control;
        bool line = false;
        // left, top, width, height; or x1, y1, x2, y2 for a line.
        int a = 0;
        int b = 0;
        int c = 0;
        int d = 0;
        QFont font{};
    };

    void collect(QWidget *parent);
    QRect screenGeometry() const;

    QPointer<QWidget> m_source;
    QRect m_screenGeometry;
    int m_recordedWidth = 0;
    int m_recordedHeight = 0;
    QList<Record> m_records;
    QFont m_sourceFont;
    bool m_needsRecording = true;
};
