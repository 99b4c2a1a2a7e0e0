#include "help/AboutText.h"

#include "shell/StartupValues.h"

namespace AboutText {

QString caption(const StartupValues &values)
{
    return QStringLiteral("Informazioni su ") + values.productTitle;
}

QString edition(const StartupValues &values)
{
    // The version date is "gg/mm/aaaa": its year follows the last slash.
    const QString year = values.versionDate.section(u'/', -1);
    return QStringLiteral("edizione professionale - versione ") + values.version +
           QStringLiteral("  ") + u' ' + year + QStringLiteral("- 20") +
           QStringLiteral("%1").arg(values.finalYear, 2, 10, QLatin1Char('0'));
}

QString notice(const StartupValues &values)
{
    return QStringLiteral("Attenzione: questo programma è tutelato dalle leggi sul diritto "
                          "d'autore. La riproduzione o la distribuzione di %1, o di una sua "
                          "parte, senza il consenso dell'autore è vietata.")
        .arg(values.productTitle);
}

} // namespace AboutText
