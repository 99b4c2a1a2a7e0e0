#include "letters/LetterDocument.h"

#include "docout/BaseFont.h"
#include "docout/DocumentBuilder.h"
#include "registry/RegistryModel.h"
#include "settings/StudioLetterhead.h"

namespace {

const QString indent(80, u' ');
const QChar cr(u'\r');

} // namespace

namespace LetterDocument {

void typeAddressee(DocumentBuilder &document, const QString &dateLine, const CardFields &contact)
{
    using F = RegistryModel::ContactField;
    document.type(indent + dateLine + cr + cr);
    document.type(indent + QStringLiteral("Spett/le ") + contact[F::Rag] + cr);
    document.type(indent + contact[F::Nom] + cr);
    document.type(indent + contact[F::Ind] + cr);
    document.type(indent + contact[F::Cit] + cr);
    document.type(indent + QStringLiteral("c.f.: ") + contact[F::Cod] + cr);
    document.type(indent + QStringLiteral("p.iva: ") + contact[F::Piv] + cr + cr);
}

void compose(DocumentBuilder &document, const StudioSettings &studio, const CardFields &contact,
             const Letter &letter)
{
    document.start(QStringLiteral("lettera ") + contact[RegistryModel::Nom]);
    document.setFont(BaseFont::name(), 12);
    StudioLetterhead::type(document, studio);
    document.type(QString(cr));
    document.setFontSize(12);
    typeAddressee(document, QStringLiteral("data, ") + letter.date, contact);
    document.type(QStringLiteral("Oggetto: ") + letter.subject + cr + cr);
    document.type(letter.text + cr + cr);
    document.type(letter.greetings + cr);
    document.type(letter.signature);
    document.alignDocument(Alignment::Justified);
}

} // namespace LetterDocument
