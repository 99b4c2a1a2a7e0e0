#include "letters/LetterBookModel.h"

#include "docout/DocumentBuilder.h"
#include "letters/LetterDocument.h"
#include "registry/RegistryModel.h"
#include "shell/Workspace.h"
#include "store/LetterFile.h"
#include "store/StorableText.h"

#include <algorithm>

namespace {

const std::array<const char *, 5> partCaptions = {"data", "oggetto", "testo della missiva",
                                                  "saluti", "firma"};

} // namespace

LetterBookModel::LetterBookModel(Workspace &workspace, RegistryModel &registry)
    : WindowModel(workspace), m_registry(registry)
{
    reset();
}

QString LetterBookModel::part(const Letter &letter, Part part)
{
    switch (part) {
    case Date:
        return letter.date;
    case Subject:
        return letter.subject;
    case Text:
        return letter.text;
    case Greetings:
        return letter.greetings;
    case Signature:
        break;
    }
    return letter.signature;
}

void LetterBookModel::setPart(Letter &letter, Part part, const QString &text)
{
    QString Letter::*members[5] = {&Letter::date, &Letter::subject, &Letter::text,
                                   &Letter::greetings, &Letter::signature};
    letter.*members[part] = text;
}

void LetterBookModel::reset()
{
    m_jobCardName.clear();
    m_newNumber = 0;
    clear();
    setStepHint(QString());
}

void LetterBookModel::clear()
{
    m_letters = {};
    m_new = {};
    m_shown = 1;
    emit changed();
    updateStepHint();
}

void LetterBookModel::fill(const QDate &today)
{
    const OpenCard card = m_registry.openCard();
    load(card.jobCardName(), card.job[RegistryModel::Lav], today);
}

void LetterBookModel::load(QString jobCardName, QString subject, const QDate &today)
{
    clear();
    m_jobCardName = jobCardName;
    m_letters = LetterFile::read(workspace().dataFolder(), m_jobCardName);
    m_new.date = today.toString(QStringLiteral("dd/MM/yyyy"));
    m_new.subject = subject;
    m_new.greetings = QStringLiteral("Distinti saluti");
    m_new.signature = workspace().studio().nom;
    const int last = LetterFile::lastLetter(m_letters);
    m_shown = std::max(last, 1);
    m_newNumber = last + 1;
    updateStepHint();
}

void LetterBookModel::browse(int number)
{
    m_shown = std::clamp(number, 1, slotCount);
    emit changed();
}

void LetterBookModel::setNewPart(Part part, const QString &text)
{
    setPart(m_new, part, text);
    updateStepHint();
}

void LetterBookModel::setNewLetter(const Letter &letter)
{
    m_new = letter;
    updateStepHint();
}

QString LetterBookModel::captionFor(int number) const
{
    return m_registry.contact()[RegistryModel::Nom] + QStringLiteral(": ") +
           m_registry.job()[RegistryModel::Lav] + QStringLiteral(" - lettera n. ") +
           QString::number(number);
}

QString LetterBookModel::shownCaption() const
{
    return m_newNumber == 0 ? QString() : captionFor(m_shown);
}

QString LetterBookModel::newCaption() const
{
    return m_newNumber == 0 ? QString() : captionFor(m_newNumber);
}

void LetterBookModel::copy()
{
    m_new = shownLetter();
    updateStepHint();
}

void LetterBookModel::deleteShown()
{
    for (int i = m_shown; i < slotCount; ++i)
        m_letters[i - 1] = m_letters[i];
    m_letters[slotCount - 1] = {};
    emit changed();
    workspace().reportWrite(
        LetterFile::writeAllSlots(workspace().dataFolder(), m_jobCardName, m_letters));
}

bool LetterBookModel::store()
{
    const OpenCard card = m_registry.openCard();
    if (card.cardKey.isEmpty()) {
        tell(Dialogs::Icon::Critical,
             QStringLiteral("Bisogna salvare prima i dati del cliente o del fornitore a cui "
                            "associare la scheda lavoro."));
        return false;
    }
    if (card.job[RegistryModel::Lav].isEmpty()) {
        tell(Dialogs::Icon::Critical,
             QStringLiteral("Non esiste un lavoro richiesto: digitarne uno."));
        return false;
    }
    if (m_new.text.isEmpty()) {
        tell(Dialogs::Icon::Critical,
             QStringLiteral("Non esiste una lettera da archiviare: scriverla prima. "),
             Title::Check);
        return false;
    }
    if (LetterFile::firstFreeSlot(m_letters) == 0) {
        tell(Dialogs::Icon::Critical,
             QStringLiteral("La scheda contiene già 100 lettere archiviate: per archiviarne "
                            "un'altra eliminarne prima una."),
             Title::Check);
        return false;
    }
    QList<StorableText::Field> texts;
    for (int p = Date; p <= Signature; ++p)
        texts.append({QString::fromUtf8(partCaptions[p]), part(m_new, Part(p))});
    const QString refusal = StorableText::refusal(texts);
    if (!refusal.isEmpty()) {
        tell(Dialogs::Icon::Critical, refusal, Title::Check);
        return false;
    }
    if (m_jobCardName.isEmpty())
        m_jobCardName = card.jobCardName();
    if (!workspace().reportWrite(LetterFile::writeWithNewLetter(workspace().dataFolder(),
                                                                m_jobCardName, m_letters, m_new)))
        return false;
    // The book stays on the card the letter went to, even when the registry
    // has moved to another meanwhile.
    if (m_registry.openCard().jobCardName() == m_jobCardName)
        fill();
    else
        load(m_jobCardName, m_new.subject, QDate::currentDate());
    return true;
}

void LetterBookModel::check()
{
    const char *missing[5] = {"immettere la data.", "digitare l'oggetto.", "digitare il testo.",
                              "digitare i saluti.", "digitare la firma."};
    for (int p = Date; p <= Signature; ++p) {
        if (part(m_new, Part(p)).isEmpty()) {
            tell(Dialogs::Icon::Exclamation,
                 QStringLiteral("Nella lettera sulla destra ") + QString::fromUtf8(missing[p]),
                 Title::Check);
            return;
        }
    }
    tell(Dialogs::Icon::Information,
         QStringLiteral("I dati sono stati immessi correttamente: archiviare e/o stampare la "
                        "lettera."),
         Title::Product);
}

void LetterBookModel::updateStepHint()
{
    const char *hints[5] = {
        "immettere la data della lettera a destra", "digitare l'oggetto della lettera a destra",
        "digitare il testo della lettera a destra", "digitare i saluti", "digitare la firma"};
    for (int p = Date; p <= Signature; ++p) {
        if (part(m_new, Part(p)).isEmpty()) {
            setStepHint(QString::fromUtf8(hints[p]));
            return;
        }
    }
    setStepHint(QStringLiteral("tutti i dati richiesti sono stati digitati: stampare e "
                               "archiviare"));
}

OutputResult LetterBookModel::printShown()
{
    return print(shownLetter());
}

OutputResult LetterBookModel::printNew()
{
    return print(m_new);
}

OutputResult LetterBookModel::print(const Letter &letter)
{
    const QString hint = stepHint();
    setStepHint(QStringLiteral("sto caricando WORD"));
    DocumentBuilder &document = workspace().documents();
    LetterDocument::compose(document, workspace().studio(), m_registry.contact(), letter);
    const OutputResult result = document.finish();
    setStepHint(result.saved() ? QStringLiteral("ho visualizzato i dati su WORD") : hint);
    return result;
}
