#include "store/NameKeyGuard.h"

#include "store/Cp1252.h"
#include "store/FileNames.h"

#include <QFile>

namespace NameKeyGuard {

QString refusal(const QString &nameKey)
{
    const QString longestFileName = FileNames::letters(FileNames::jobCard(
        FileNames::cardKey(nameKey, NameKind::Customer), FileNames::maxJobNumber));
    if (nameKey.contains(u'/') || nameKey.contains(u'\\') || nameKey.size() > maxNameLength ||
        QFile::encodeName(longestFileName).size() > 255) {
        return QStringLiteral("Il nominativo non può contenere i caratteri / e \\ né superare "
                              "200 caratteri: modificare il nome.");
    }
    for (QChar c : nameKey) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || !Cp1252::canEncode(c)) {
            return QStringLiteral("Il nominativo contiene caratteri non ammessi (caratteri di "
                                  "controllo o simboli speciali): modificare il nome.");
        }
    }
    return {};
}

} // namespace NameKeyGuard
