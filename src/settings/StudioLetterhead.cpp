#include "settings/StudioLetterhead.h"

#include "docout/BaseFont.h"
#include "docout/DocumentBuilder.h"
#include "store/StudioSettings.h"

#include <QDateTime>

namespace StudioLetterhead {

void startTitled(DocumentBuilder &document, const StudioSettings &studio, const QString &name,
                 const QString &title)
{
    document.start(name + u' ' +
                   QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm")));
    document.setFont(BaseFont::name(), 12);
    type(document, studio);
    document.type(QStringLiteral("\r\r"));
    document.setFontSize(16);
    document.type(title + u'\r');
    document.appendParagraph();
}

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
