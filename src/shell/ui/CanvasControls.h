#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QRect;
class QScrollBar;
class QWidget;

// The controls the working windows place on their canvas, each with its
// object name, geometry and tooltip, and the shared colours of the program.
namespace CanvasControls {

// Labels of essential data, of other data, and of list entries.
QString intenseYellow();
QString paleYellow();
QString lightCyan();
QString cyan();
// Where the program shows notes of its own, and what the user cannot change.
QString silver();
QString lightGrey();
// A caption: the colour given, the text off the left edge.
QString captionStyle(const QString &colour);
// A row number: intense yellow, centred.
QString numberStyle();

// Marks an amount that cannot be read as a number (it stays visible as wrong).
void markReadable(QLineEdit *field, bool readable);

QLabel *label(QWidget *parent, const QString &objectName, const QString &text,
              const QRect &geometry, const QString &style, const QString &tooltip = QString());
// Makes the label's font smaller, half a point at a time down to
// `smallest`, until every word of its text fits its width.
void fitWords(QLabel *label, qreal smallest = 5.5);
QPushButton *button(QWidget *parent, const QString &objectName, const QString &text,
                    const QRect &geometry, const QString &tooltip);
// A figure the window shows but the user does not type: right-aligned,
// read-only, never focused.
QLineEdit *shownFigure(QWidget *parent, const QString &objectName, const QRect &geometry,
                       const QString &tooltip);
QLineEdit *field(QWidget *parent, const QString &objectName, const QRect &geometry,
                 const QString &tooltip = QString());
// A scroll bar from 1 to maximum, small change 1, large change 5.
QScrollBar *scrollBar(QWidget *parent, const QString &objectName, const QRect &geometry,
                      int maximum, bool vertical = true);

// Shows a text in a field from its start; an unchanged text is left alone,
// so the cursor of a field being typed in does not move.
void showText(QLineEdit *field, const QString &text);

// "name_i", the object name of element i of a control array.
QString indexed(const QString &name, int index);

} // namespace CanvasControls
