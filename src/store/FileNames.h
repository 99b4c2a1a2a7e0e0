#pragma once

#include <QString>

// The kind of a registry name: customers and suppliers keep separate lists
// and separate job cards.
enum class NameKind
{
    Customer = 1,
    Supplier = 2
};

// Composes the names of the data files. Every name starts with "Gestrum-";
// the job card of a name adds its card key (name key and kind suffix) and
// the job number after one blank; the companion files of a job card add a
// content suffix with no separator.
namespace FileNames {

inline constexpr int maxJobNumber = 100;

QString customerList();
QString supplierList();
QString list(NameKind kind);
QString studio();
QString kindSuffix(NameKind kind);
QString cardKey(const QString &nameKey, NameKind kind);
QString contactCard(const QString &nameKey);
QString jobCard(const QString &cardKey, int jobNumber);
// The job card's name before its number.
QString jobCardStem(const QString &cardKey);
QString phases(const QString &jobCardName);
QString letters(const QString &jobCardName);
QString income(const QString &jobCardName);
QString outgoings(const QString &jobCardName);

// The job card file and its companions, in the order they are deleted.
QStringList jobCardFamily(const QString &cardKey, int jobNumber);

} // namespace FileNames
