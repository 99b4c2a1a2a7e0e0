#include "library/MaximStore.h"

#include <QFile>
#include <QIODevice>

#include <array>

namespace {

const std::array<const char *, MaximStore::topicCount> topicNames = {
    "Albo professionale",
    "Arricchimento senza causa",
    "Avvocati",
    "Azioni giudiziarie",
    "Brevetti",
    "Cliente",
    "Collaudo",
    "Competenze professionali",
    "Consulente tecnico",
    "Contratto, leasing",
    "Crediti",
    "Firma",
    "Geometri",
    "Incarico",
    "Nomina",
    "Notai",
    "Notifica",
    "Pignoramento",
    "Praticantato",
    "Prescrizione",
    "Progetto",
    "Redditi, IVA",
    "Responsabilità",
    "Riscatto corso di laurea",
    "S.A.L.",
    "Società di ingegneria",
    "Tariffe, onorari, compensi",
    "Transazione",
    "Varie",
};

// A whole number from 1 to maximum, or 0.
int numberIn(const QString &field, int maximum)
{
    bool ok = false;
    const int n = field.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= maximum ? n : 0;
}

} // namespace

MaximStore MaximStore::builtIn()
{
    QFile file(QStringLiteral(":/library/maxims.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return read(file);
}

MaximStore MaximStore::read(QIODevice &file, QStringList *problems)
{
    MaximStore store;
    const auto problem = [problems](int line, const QString &what) {
        if (problems)
            problems->append(QStringLiteral("riga %1: %2").arg(line).arg(what));
    };
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const int line = i + 1;
        const QString content = lines.at(i).trimmed();
        if (content.isEmpty() || content.startsWith(u'#'))
            continue;
        const int first = content.indexOf(u'|');
        const int second = first < 0 ? -1 : content.indexOf(u'|', first + 1);
        if (second < 0) {
            problem(line, QStringLiteral("attesi argomento|numero|testo"));
            continue;
        }
        const int topic = numberIn(content.left(first), topicCount);
        const int number = numberIn(content.mid(first + 1, second - first - 1), maximsPerTopic);
        const QString text = content.mid(second + 1).trimmed();
        if (topic == 0 || number == 0)
            problem(line, QStringLiteral("argomento o numero fuori dai limiti"));
        else if (text.isEmpty())
            problem(line, QStringLiteral("massima senza testo"));
        else if (store.m_texts.contains(key(topic, number)))
            problem(line,
                    QStringLiteral("massima %1 dell'argomento %2 già data").arg(number).arg(topic));
        else
            store.m_texts.insert(key(topic, number), text);
    }
    return store;
}

QString MaximStore::topicName(int topic)
{
    if (topic < 1 || topic > topicCount)
        return {};
    return QString::fromUtf8(topicNames[topic - 1]);
}

QString MaximStore::text(int topic, int number) const
{
    return m_texts.value(key(topic, number));
}

int MaximStore::count(int topic) const
{
    int n = 0;
    for (int number = 1; number <= maximsPerTopic; ++number)
        n += m_texts.contains(key(topic, number)) ? 1 : 0;
    return n;
}

int MaximStore::total() const
{
    return int(m_texts.size());
}
