#include "einvoice/PersonName.h"

#include <QStringList>

PersonName PersonName::split(const QString &surnameThenName)
{
    static const QStringList particles = {
        QStringLiteral("de"),  QStringLiteral("di"),    QStringLiteral("da"),
        QStringLiteral("del"), QStringLiteral("della"), QStringLiteral("dello"),
        QStringLiteral("dei"), QStringLiteral("degli"), QStringLiteral("delle"),
        QStringLiteral("dal"), QStringLiteral("dalla"), QStringLiteral("lo"),
        QStringLiteral("la"),  QStringLiteral("li"),    QStringLiteral("le"),
        QStringLiteral("san"), QStringLiteral("santa"), QStringLiteral("van"),
        QStringLiteral("von")};
    const QStringList words = surnameThenName.simplified().split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    int surnameWords = 1;
    while (surnameWords < words.size() - 1 && particles.contains(words[surnameWords - 1].toLower()))
        ++surnameWords;
    return {words.mid(0, surnameWords).join(u' '), words.mid(surnameWords).join(u' ')};
}
