#include "einvoice/EInvoiceFolder.h"

#include "store/AtomicFile.h"

#include <QDir>
#include <QRegularExpression>

EInvoiceFolder::EInvoiceFolder(const QString &dataFolderPath) : m_dataFolderPath(dataFolderPath) {}

QString EInvoiceFolder::path() const
{
    return QDir(m_dataFolderPath).absoluteFilePath(QStringLiteral("fatture elettroniche"));
}

QString EInvoiceFolder::fileName(const QString &vatNumber, const QString &progressive)
{
    return QStringLiteral("IT") + vatNumber + u'_' + progressive + QStringLiteral(".xml");
}

QString EInvoiceFolder::nextProgressive(const QString &vatNumber) const
{
    const QRegularExpression name(QStringLiteral("^IT") + QRegularExpression::escape(vatNumber) +
                                      QStringLiteral("_([0-9]{5})\\.xml$"),
                                  QRegularExpression::CaseInsensitiveOption);
    int highest = 0;
    for (const QString &file : QDir(path()).entryList(QDir::Files)) {
        const QRegularExpressionMatch match = name.match(file);
        if (match.hasMatch())
            highest = std::max(highest, match.captured(1).toInt());
    }
    if (highest >= 99999)
        return QString();
    return QStringLiteral("%1").arg(highest + 1, 5, 10, QChar(u'0'));
}

bool EInvoiceFolder::write(const QString &fileName, const QByteArray &content) const
{
    const QDir folder(path());
    if (!QDir().mkpath(folder.path()) || folder.exists(fileName))
        return false;
    return AtomicFile::write(folder.absoluteFilePath(fileName), content);
}
