#pragma once

#include <QLabel>

// A one-line label (a caption, a cell) whose text, when wider than the label, is drawn a little
// smaller when that is enough, else cut with "…" at its end, never clipped
// mid-letter (a clipped "1083" of "10830" reads as another number). The
// label keeps its whole text.
class ElidingLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};
