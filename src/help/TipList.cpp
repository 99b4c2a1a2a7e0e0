#include "help/TipList.h"

#include "shell/ProgramFiles.h"
#include "store/Cp1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString TipList::missingFileText()
{
    return QStringLiteral("Impossibile trovare il file ") + fileName() + u'\n' + u'\n' +
           QStringLiteral("Creare un file di testo denominato ") + fileName() +
           QStringLiteral(" utilizzando il Blocco note e inserendo un suggerimento per ogni "
                          "riga. ") +
           QStringLiteral("Inserire il file nella stessa directory dell'applicazione. ");
}

QString TipList::locate(const QStringList &programFolders)
{
    QStringList candidates;
    for (const QString &folder : programFolders)
        candidates << QDir(folder).absoluteFilePath(fileName());
    for (const QString &candidate : std::as_const(candidates))
        if (QFileInfo(candidate).isFile())
            return candidate;
    return candidates.value(0);
}

QString TipList::locate()
{
    const QString program = QCoreApplication::applicationDirPath();
    return locate({program, ProgramFiles::besideExecutableIn(program).folder()});
}

bool TipList::load(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArrayView line(bytes.constData() + start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        m_tips.append(Cp1252::decode(line));
        start = end + 1;
    }
    next();
    return true;
}

void TipList::next()
{
    ++m_current;
    if (m_current > count())
        m_current = 1;
}

void TipList::previous()
{
    if (m_current <= 1 || m_tips.isEmpty())
        return;
    --m_current;
}

QString TipList::text() const
{
    return m_tips.value(m_current - 1);
}
