#pragma once

#include "shell/Dialogs.h"

class QWidget;

// The dialogs of the running program: Qt's message boxes and file dialog
// with Italian buttons.
class QtDialogs : public Dialogs
{
public:
    void message(Icon icon, const QString &title, const QString &text) override;
    Answer ask(Icon icon, const QString &title, const QString &text, Buttons buttons,
               Answer defaultAnswer) override;
    QString openFile(const QString &title, const QString &folder, const QString &filters,
                     const QString &selectedFilter) override;
};
