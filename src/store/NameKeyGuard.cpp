#include "store/NameKeyGuard.h"

#include "store/Cp1252.h"
#include "store/FileNames.h"

#include <QFile>
#include <QRegularExpression>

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
    // The contact card "Gestrum-" + name must not be one of the program's
    // own files (the lists, the studio settings) nor a job card of another
    // name ("Rossi-schedaC 1").
    static const QRegularExpression jobCardKey(QStringLiteral("-scheda[CF] [0-9]"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QStringList reserved = {QStringLiteral("elencoclienti"),
                                  QStringLiteral("elencofornitori"), QStringLiteral("studio")};
    if (reserved.contains(nameKey.trimmed(), Qt::CaseInsensitive) || nameKey.contains(jobCardKey)) {
        return QStringLiteral("Il nominativo coincide con il nome di un archivio del programma: "
                              "modificare il nome.");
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
