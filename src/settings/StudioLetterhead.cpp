#include "settings/StudioLetterhead.h"

#include "docout/DocumentBuilder.h"
#include "store/StudioSettings.h"

namespace StudioLetterhead {

void type(DocumentBuilder &document, const StudioSettings &studio)
{
    const QChar cr(u'\r');
    document.setFontSize(12);
    document.type(studio.rag + cr + studio.nom + cr + studio.ind + cr + studio.cit + cr);
    document.setFontSize(10);
    document.type(QStringLiteral("c.f.: ") + studio.cod + cr + QStringLiteral("p.iva: ") +
                  studio.piv + cr + QStringLiteral("tel.: ") + studio.tel + cr +
                  QStringLiteral("fax: ") + studio.numfax + cr + QStringLiteral("email: ") +
                  studio.em + cr + QStringLiteral("sito: ") + studio.sit + cr);
}

} // namespace StudioLetterhead
