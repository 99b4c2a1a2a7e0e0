#include "store/FileNames.h"

#include <QStringList>

namespace FileNames {

namespace {
// A function, not a global: names may be composed while globals are still
// being set up.
QString prefix()
{
    return QStringLiteral("Gestrum-");
}
} // namespace

QString customerList()
{
    return prefix() + QStringLiteral("elencoclienti");
}

QString supplierList()
{
    return prefix() + QStringLiteral("elencofornitori");
}

QString list(NameKind kind)
{
    return kind == NameKind::Customer ? customerList() : supplierList();
}

QString studio()
{
    return prefix() + QStringLiteral("studio");
}

QString kindSuffix(NameKind kind)
{
    return kind == NameKind::Customer ? QStringLiteral("-schedaC") : QStringLiteral("-schedaF");
}

QString cardKey(const QString &nameKey, NameKind kind)
{
    return nameKey + kindSuffix(kind);
}

QString contactCard(const QString &nameKey)
{
    return prefix() + nameKey;
}

QString jobCard(const QString &cardKey, int jobNumber)
{
    return jobCardStem(cardKey) + QString::number(jobNumber);
}

QString jobCardStem(const QString &cardKey)
{
    return prefix() + cardKey + u' ';
}

QString phases(const QString &jobCardName)
{
    return jobCardName + QStringLiteral("fasi");
}

QString letters(const QString &jobCardName)
{
    return jobCardName + QStringLiteral("lettere");
}

QString income(const QString &jobCardName)
{
    return jobCardName + QStringLiteral("entrate");
}

QString outgoings(const QString &jobCardName)
{
    return jobCardName + QStringLiteral("uscite");
}

QStringList jobCardFamily(const QString &cardKey, int jobNumber)
{
    const QString card = jobCard(cardKey, jobNumber);
    return {card, phases(card), letters(card), income(card), outgoings(card)};
}

} // namespace FileNames
