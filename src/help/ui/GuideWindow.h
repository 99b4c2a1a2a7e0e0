#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class WindowManager;

// A guide of the help (guidastudio, ..., and the quick manual manuale): its
// title across the top, its text below, and the buttons to close it, print
// it and go back to the summary.
class GuideWindow : public QWidget
{
    Q_OBJECT

public:
    GuideWindow(WindowManager &manager, const QString &name);

    QString title() const;
    QString text() const;

    void print();     // cmdStampa_Click
    void toSummary(); // cmdSommario_Click
    void unload();    // cmdChiudi_Click

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    WindowManager &m_manager;
    QLabel *m_title = nullptr;
    QLabel *m_text = nullptr;
};
