#pragma once

#include "shell/Dialogs.h"

#include <QList>
#include <QStringList>

// Records every dialog shown and answers questions and file dialogs from a
// script; with the script empty, questions get their default answer and file
// dialogs are cancelled.
class FakeDialogs : public Dialogs
{
public:
    struct Shown
    {
        enum class Kind
        {
            Message,
            Question,
            OpenFile
        } kind;
        Icon icon = Icon::None;
        QString title;
        QString text;
        Buttons buttons = Buttons::YesNo;
        Answer defaultAnswer = Answer::Ok;
    };

    void message(Icon icon, const QString &title, const QString &text) override;
    Answer ask(Icon icon, const QString &title, const QString &text, Buttons buttons,
               Answer defaultAnswer) override;
    QString openFile(const QString &title, const QString &folder, const QString &filters,
                     const QString &selectedFilter) override;

    void answerNext(Answer answer) { m_answers.append(answer); }
    void chooseNextFile(const QString &path) { m_files.append(path); }

    const QList<Shown> &shown() const { return m_shown; }
    // The texts of every dialog shown, in order.
    QStringList texts() const;
    QString lastText() const { return m_shown.isEmpty() ? QString() : m_shown.last().text; }
    void clear() { m_shown.clear(); }

private:
    QList<Shown> m_shown;
    QList<Answer> m_answers;
    QStringList m_files;
};
