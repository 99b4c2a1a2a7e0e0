#pragma once

#include "library/MaximsModel.h"
#include "shell/ui/WorkingWindow.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QScrollBar;

// The maxims window (massime): the topics on the left, the maxim shown on
// the right with the scroll bar that browses the topic's maxims.
class MaximsWindow : public WorkingWindow
{
    Q_OBJECT

public:
    explicit MaximsWindow(WindowManager &manager);

    MaximsModel &model() { return m_model; }

protected:
    QStringList inlineHelp() const override;
    void buildPrintMenu(QMenu *fileMenu) override;

private:
    void refresh();

    MaximsModel m_model;
    QListWidget *m_topics = nullptr;
    QLabel *m_topicName = nullptr;
    QScrollBar *m_scroll = nullptr;
    QLabel *m_number = nullptr;
    QPlainTextEdit *m_text = nullptr;
};
