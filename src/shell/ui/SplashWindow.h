#pragma once

#include <QList>
#include <QWidget>

class QLabel;
struct StartupValues;

// The splash window frmSplash, shown at start-up and again at the end of the
// run. It only shows its texts and reports the user's click or key press;
// whoever shows it decides what follows.
//
// Its labels form the array label_1 to label_8: 2 the line above the title
// ("presenta", later "elaborazione eseguita con"), 3 the product title,
// 4 the subtitle, 5 the edition and version, 6 the profession served, 7 the
// version date, 1 the years, 8 the hint on how to go on. Image1 is the picture.
class SplashWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int labelCount = 8;

    explicit SplashWindow(const StartupValues &values, QWidget *parent = nullptr);

    // Label 1 to 8 of the array; null outside it.
    QLabel *label(int index) const;
    QLabel *picture() const { return m_picture; }

    // The end of the run: label 2 reads "elaborazione eseguita con" above the
    // product title.
    void showClosingText();

signals:
    // A click on the window, any of its labels or its picture.
    void clicked();
    // A key pressed while the window has the focus.
    void keyPressed();
    // The window manager asked to close the window (Alt+F4, the taskbar's
    // "Close"): one more way off the splash, like a key press.
    void closeRequested();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *addLabel(int index);

    QList<QLabel *> m_labels;
    QLabel *m_picture = nullptr;
};
