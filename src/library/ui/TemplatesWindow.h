#pragma once

#include "shell/ui/WorkingWindow.h"

class QListWidget;
class QPlainTextEdit;
class TemplatesModel;

// The templates window (modelli): the two lists of templates on the left,
// the title and the read-only text of the template chosen on the right, and
// the buttons to export it and to open the forum page. It shows the
// templates model and forwards the user's choices to it.
class TemplatesWindow : public WorkingWindow
{
    Q_OBJECT

public:
    TemplatesWindow(WindowManager &manager, TemplatesModel &model);

protected:
    QStringList inlineHelp() const override;

private:
    QListWidget *addList(int number, const QString &caption, int top, int height);
    void refresh();

    TemplatesModel &m_model;
    QListWidget *m_lists[2] = {};
    QLabel *m_title = nullptr;
    QPlainTextEdit *m_text = nullptr;
};
