#include "accounts/ExpenseTypes.h"

#include "store/StudioSettings.h"

#include <algorithm>

namespace ExpenseTypes {

QStringList builtIn()
{
    return {QStringLiteral("valori bollati"),
            QStringLiteral("spese di registro"),
            QStringLiteral("diritti di uffici pubblici e privati"),
            QStringLiteral("copie"),
            QStringLiteral("cancelleria"),
            QStringLiteral("automobile"),
            QStringLiteral("telefono"),
            QStringLiteral("spese postali"),
            QStringLiteral("viaggi"),
            QStringLiteral("vitto"),
            QStringLiteral("alloggio"),
            QStringLiteral("collaboratore diplomato"),
            QStringLiteral("collaboratore laureato"),
            QStringLiteral("consulenza esterna"),
            QStringLiteral("ore di lavoro"),
            QStringLiteral("spese legali")};
}

QStringList offered(const StudioSettings &studio)
{
    const auto presetCount = std::count_if(studio.tipispesa.cbegin(), studio.tipispesa.cend(),
                                           [](const QString &type) { return !type.isEmpty(); });
    return builtIn() + studio.tipispesa.mid(0, presetCount);
}

} // namespace ExpenseTypes
