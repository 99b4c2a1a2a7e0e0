#pragma once

#include <QByteArray>
#include <QTemporaryDir>

// A user's home of the test's own for as long as the object lives: HOME
// points into a fresh folder and XDG_DATA_HOME is unset, so the desktop's
// trash is looked for where a home without settings has it. Both variables
// are given back on destruction.
class TemporaryHome
{
public:
    // The home is an empty subfolder of a fresh folder.
    TemporaryHome();
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome &) = delete;
    TemporaryHome &operator=(const TemporaryHome &) = delete;

    QString path() const;
    // Points HOME at a given path instead (a file, to make the home unusable).
    void setPath(const QString &path);
    void setDataHome(const QString &path);

private:
    QTemporaryDir m_root;
    QByteArray m_home;
    QByteArray m_dataHome;
    bool m_hadDataHome;
};
