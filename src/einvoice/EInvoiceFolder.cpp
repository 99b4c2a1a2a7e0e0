#include "einvoice/EInvoiceFolder.h"

#include "store/AtomicFile.h"

#include <QDir>
#include <QFile>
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

namespace {

QRegularExpression filesOf(const QString &vatNumber)
{
    return QRegularExpression(QStringLiteral("^IT") + QRegularExpression::escape(vatNumber) +
                                  QStringLiteral("_([0-9]{5})\\.xml$"),
                              QRegularExpression::CaseInsensitiveOption);
}

} // namespace

QString EInvoiceFolder::fileHolding(const QString &vatNumber, const QString &number,
                                    const QDate &date) const
{
    const QRegularExpression name = filesOf(vatNumber);
    // Escaped as the XML writer escapes text.
    QByteArray escaped = number.toUtf8();
    escaped.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
    const QByteArray numberElement = "<Numero>" + escaped + "</Numero>";
    const QByteArray dateElement = "<Data>" + date.toString(Qt::ISODate).toUtf8() + "</Data>";
    const QDir folder(path());
    for (const QString &file : folder.entryList(QDir::Files, QDir::Name)) {
        if (!name.match(file).hasMatch())
            continue;
        QFile xml(folder.absoluteFilePath(file));
        if (!xml.open(QIODevice::ReadOnly))
            continue;
        const QByteArray content = xml.readAll();
        // Both belong to the document's general data, the first of each.
        if (content.contains(numberElement) && content.contains(dateElement))
            return file;
    }
    return QString();
}

QString EInvoiceFolder::nextProgressive(const QString &vatNumber) const
{
    const QRegularExpression name = filesOf(vatNumber);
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
