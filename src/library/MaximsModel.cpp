#include "library/MaximsModel.h"

#include "docout/BaseFont.h"
#include "docout/DocumentBuilder.h"
#include "settings/StudioLetterhead.h"
#include "shell/Workspace.h"

#include <utility>

MaximsModel::MaximsModel(Workspace &workspace, MaximStore store)
    : WindowModel(workspace), m_store(std::move(store))
{
    setStepHint(QStringLiteral(
        "scegliere l'argomento di cui si vuole visualizzare le massime disponibili"));
}

QStringList MaximsModel::topicEntries()
{
    QStringList entries;
    for (int topic = 1; topic <= MaximStore::topicCount; ++topic) {
        // Numbers below 10 stand under the units of 10 to 29.
        const QString number =
            (topic < 10 ? QStringLiteral("   ") : QStringLiteral(" ")) + QString::number(topic);
        entries.append(number + QStringLiteral(") ") + MaximStore::topicName(topic));
    }
    return entries;
}

QString MaximsModel::totalCaption() const
{
    return u' ' + QString::number(m_store.total()) + QStringLiteral(" massime totali");
}

QString MaximsModel::listTooltip() const
{
    return m_topic == 0 ? QString() : QStringLiteral("argomento scelto: ") + topicName();
}

void MaximsModel::chooseTopic(int topic)
{
    if (topic < 1 || topic > MaximStore::topicCount)
        return;
    m_topic = topic;
    m_count = m_store.count(topic);
    m_scroll = 1;
    m_shown = 1;
    m_text = m_store.text(topic, 1);
    setStepHint(QStringLiteral("visualizzazione delle ") + u' ' + QString::number(m_count) +
                QStringLiteral(" massime relative all'argomento scelto"));
    emit changed();
}

void MaximsModel::browse(int value)
{
    if (value <= m_count) {
        m_scroll = value;
        m_shown = value;
        m_text = m_store.text(m_topic, value);
    } else {
        m_scroll = m_count + 1;
        m_shown = m_count + 1;
        m_text = QStringLiteral(
            "     ----- non esistono altre massime da visualizzare sull'argomento -----");
    }
    emit changed();
}

void MaximsModel::printShown()
{
    print(false);
}

void MaximsModel::printAll()
{
    print(true);
}

void MaximsModel::print(bool all)
{
    if (m_count == 0) {
        tell(Dialogs::Icon::Exclamation,
             QStringLiteral("Non vi è nulla da stampare: scegliere un argomento da visualizzare."),
             Title::Check);
        return;
    }
    const QString own = stepHint();
    setStepHint(QStringLiteral("sto caricando WORD"));
    const QChar cr(u'\r');
    DocumentBuilder &document = workspace().documents();
    document.start(
        (all ? QStringLiteral("massime dalla n.%1 - ") : QStringLiteral("massima n.%1 - "))
            .arg(m_shown) +
        topicName());
    document.setFont(BaseFont::name(), 12);
    StudioLetterhead::type(document, workspace().studio());
    document.type(QString(cr));
    document.setFontSize(12);
    document.type(QStringLiteral("Argomento: ") + topicName() + cr + cr);
    for (;;) {
        // Past the last maxim the heading stands alone: that cell holds no text.
        document.type(QStringLiteral("Massima n. ") + QString::number(m_shown) + cr +
                      m_store.text(m_topic, m_shown));
        if (!all)
            break;
        browse(m_scroll + 1);
        if (m_scroll > m_count)
            break;
        document.type(QString(cr) + QChar(u'\f'));
    }
    document.alignDocument(Alignment::Justified);
    const OutputResult result = document.finish();
    // A document that did not reach the word processor is not "shown": the
    // user has been told why, and the hint goes back to what it said.
    setStepHint(result.status == OutputResult::Status::Opened
                    ? QStringLiteral("ho visualizzato il testo su WORD")
                    : own);
}
