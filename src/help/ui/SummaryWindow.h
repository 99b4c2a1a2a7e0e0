#pragma once

#include <QList>
#include <QWidget>

class DocumentOpener;
class QLabel;
class WindowManager;

// The summary of the help (sommario): one row per entry, a "--->" button
// and the entry's name, in three groups; the whole guide prints from here.
class SummaryWindow : public QWidget
{
    Q_OBJECT

public:
    // The windows the entries open, entry 1 first.
    static const QStringList &entries();

    SummaryWindow(WindowManager &manager, DocumentOpener &opener,
                  const QString &installationFolder);

    // Shows the window of entry 1 to 15.
    void openEntry(int entry); // pulsante_Click, label_MouseDown
    void printWholeGuide();    // cmdstampa_Click

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void highlight(QLabel *label);

    WindowManager &m_manager;
    DocumentOpener &m_opener;
    QString m_installationFolder;
    QList<QLabel *> m_labels;
};
