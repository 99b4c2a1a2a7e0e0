#include "store/StorableText.h"

#include "store/Cp1252.h"

namespace {

// The first character of the text the code page lacks, whole even when it
// takes two UTF-16 units; empty when there is none.
QString firstUnstorable(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (Cp1252::canEncode(c))
            continue;
        const bool pair =
            c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        return text.mid(i, pair ? 2 : 1);
    }
    return {};
}

} // namespace

namespace StorableText {

QString refusal(const QList<Field> &fields)
{
    for (const Field &field : fields) {
        const QString character = firstUnstorable(field.text);
        if (!character.isEmpty()) {
            return QStringLiteral("Il campo \"") + field.caption +
                   QStringLiteral("\" contiene il carattere \"") + character +
                   QStringLiteral("\", che non può essere archiviato: sostituirlo o toglierlo e "
                                  "archiviare di nuovo.");
        }
    }
    return {};
}

} // namespace StorableText
