#pragma once

#include "shell/Dialogs.h"

#include <QObject>
#include <QString>

class Workspace;

// The base of every working window's model: the workspace it works in, the
// step hint its window shows in the yellow box, the signal that the window
// shows the model afresh, and the messages with the program's titles.
class WindowModel : public QObject
{
    Q_OBJECT

public:
    // Which title a message carries.
    enum class Title
    {
        Help,    // "Gestrum - aiuto in linea": refusals, questions, help
        Check,   // the data check's title
        Product, // the program's name alone
    };

    explicit WindowModel(Workspace &workspace);

    // The step hint (passo).
    QString stepHint() const { return m_stepHint; }

signals:
    void changed();

protected:
    Workspace &workspace() const { return m_workspace; }
    // Sets the step hint and lets the window show it.
    void setStepHint(const QString &text);

    void tell(Dialogs::Icon icon, const QString &text, Title title = Title::Help) const;
    Dialogs::Answer ask(const QString &question, Dialogs::Buttons buttons,
                        Dialogs::Answer defaultAnswer, Title title = Title::Help) const;
    QString title(Title title) const;

private:
    Workspace &m_workspace;
    QString m_stepHint;
};
