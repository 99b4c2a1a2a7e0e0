#include "FakeDialogs.h"

void FakeDialogs::message(Icon icon, const QString &title, const QString &text)
{
    m_shown.append({Shown::Kind::Message, icon, title, text, Buttons::YesNo, Answer::Ok});
}

Dialogs::Answer FakeDialogs::ask(Icon icon, const QString &title, const QString &text,
                                 Buttons buttons, Answer defaultAnswer)
{
    m_shown.append({Shown::Kind::Question, icon, title, text, buttons, defaultAnswer});
    return m_answers.isEmpty() ? defaultAnswer : m_answers.takeFirst();
}

QString FakeDialogs::openFile(const QString &title, const QString &folder, const QString &filters,
                              const QString &)
{
    m_shown.append({Shown::Kind::OpenFile, Icon::None, title, folder + u'|' + filters,
                    Buttons::YesNo, Answer::Ok});
    return m_files.isEmpty() ? QString() : m_files.takeFirst();
}

QStringList FakeDialogs::texts() const
{
    QStringList list;
    for (const Shown &s : m_shown)
        list.append(s.text);
    return list;
}
