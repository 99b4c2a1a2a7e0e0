#include "TemporaryHome.h"

#include <QDir>

TemporaryHome::TemporaryHome()
    : m_home(qgetenv("HOME")), m_dataHome(qgetenv("XDG_DATA_HOME")),
      m_hadDataHome(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
{
    QDir(m_root.path()).mkdir(QStringLiteral("home"));
    setPath(m_root.filePath(QStringLiteral("home")));
    qunsetenv("XDG_DATA_HOME");
}

TemporaryHome::~TemporaryHome()
{
    qputenv("HOME", m_home);
    if (m_hadDataHome)
        qputenv("XDG_DATA_HOME", m_dataHome);
    else
        qunsetenv("XDG_DATA_HOME");
}

QString TemporaryHome::path() const
{
    return QString::fromLocal8Bit(qgetenv("HOME"));
}

void TemporaryHome::setPath(const QString &path)
{
    qputenv("HOME", path.toLocal8Bit());
}

void TemporaryHome::setDataHome(const QString &path)
{
    qputenv("XDG_DATA_HOME", path.toLocal8Bit());
}
