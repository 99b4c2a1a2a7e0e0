#pragma once

#include <QString>

// Every message box, question and file dialog of the program goes through
// this interface, so the windows' behaviour can be driven by tests.
class Dialogs
{
public:
    enum class Icon
    {
        None,
        Critical,
        Exclamation,
        Information,
        Question
    };
    enum class Buttons
    {
        YesNo,
        YesNoCancel
    };
    enum class Answer
    {
        Ok,
        Yes,
        No,
        Cancel
    };

    virtual ~Dialogs() = default;

    virtual void message(Icon icon, const QString &title, const QString &text) = 0;
    virtual Answer ask(Icon icon, const QString &title, const QString &text, Buttons buttons,
                       Answer defaultAnswer) = 0;
    // Filters are in Qt's form ("File Gestrum- (Gestrum-*);;Tutti i file (*)").
    // Returns the chosen path, or an empty text when cancelled.
    virtual QString openFile(const QString &title, const QString &folder, const QString &filters,
                             const QString &selectedFilter) = 0;
};
