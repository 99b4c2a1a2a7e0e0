#include "shell/WindowModel.h"

#include "shell/Workspace.h"

WindowModel::WindowModel(Workspace &workspace) : m_workspace(workspace) {}

void WindowModel::setStepHint(const QString &text)
{
    m_stepHint = text;
    emit changed();
}

QString WindowModel::title(Title title) const
{
    const StartupValues &values = m_workspace.values();
    switch (title) {
    case Title::Check:
        return values.checkTitle;
    case Title::Product:
        return values.productTitle;
    case Title::Help:
        break;
    }
    return values.helpTitle;
}

void WindowModel::tell(Dialogs::Icon icon, const QString &text, Title which) const
{
    m_workspace.dialogs().message(icon, title(which), text);
}

Dialogs::Answer WindowModel::ask(const QString &question, Dialogs::Buttons buttons,
                                 Dialogs::Answer defaultAnswer, Title which) const
{
    return m_workspace.dialogs().ask(Dialogs::Icon::Question, title(which), question, buttons,
                                     defaultAnswer);
}
