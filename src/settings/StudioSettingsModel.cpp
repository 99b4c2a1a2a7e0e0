#include "settings/StudioSettingsModel.h"

#include "docout/DocumentBuilder.h"
#include "settings/StudioCaptions.h"
#include "settings/StudioPrint.h"
#include "shell/Dialogs.h"
#include "shell/Money.h"
#include "shell/WebAddresses.h"
#include "shell/Workspace.h"
#include "store/FiscalFiles.h"
#include "store/StorableText.h"
#include "store/StudioFile.h"
#include "store/WebAddressFile.h"

#include <algorithm>
#include <cmath>

namespace {

// The first thirteen fields stand for the studio's identity and fund texts.
const auto &sharedFields = studioIdentityFields;
static_assert(studioIdentityFields.size() == StudioSettingsModel::Den + 1);

const QString noStoredData = QStringLiteral(
    "Non esistono dati archiviati dello studio: procedere con la digitazione e l'archiviazione.");

// The three invoice percentages: the field showing each and the setting in
// effect.
struct Percentage
{
    StudioSettingsModel::Field field;
    QString StudioSettings::*inEffect;
};
const std::array<Percentage, 3> percentages = {{
    {StudioSettingsModel::P1, &StudioSettings::percassa},
    {StudioSettingsModel::P2, &StudioSettings::periva},
    {StudioSettingsModel::P3, &StudioSettings::perrit},
}};

QString caption(int field)
{
    return QString::fromUtf8(StudioCaptions::fields[field]);
}

// A percentage counts by its leading number ("20,5" is 20); outside 0 to 100
// it would make invoices nonsense (a VAT of -100 divides by zero).
bool isWithinRange(const QString &percentage)
{
    const double value = Money::leadingNumber(percentage);
    return !std::signbit(value) && value <= 100;
}

} // namespace

StudioSettingsModel::StudioSettingsModel(Workspace &workspace) : WindowModel(workspace)
{
    reset();
}

void StudioSettingsModel::reset()
{
    m_fields = {};
    m_fields[P1] = QStringLiteral("2");
    m_fields[P2] = QStringLiteral("20");
    m_fields[P3] = QStringLiteral("20");
    m_phases.clear();
    m_expenseTypes.clear();
    m_fiscal = {};
    m_webAddresses.clear();
    emit changed();
}

void StudioSettingsModel::load()
{
    updateStepHint();
    m_phases.setScrollPosition(1);
    m_expenseTypes.setScrollPosition(1);
    readFile();
}

void StudioSettingsModel::readFile()
{
    m_webAddresses = WebAddressFile::read(workspace().dataFolder());
    const StudioReading reading = StudioFile::read(workspace().dataFolder());
    StudioSettings &inEffect = workspace().studio();
    if (reading.percassa)
        inEffect.percassa = *reading.percassa;
    if (reading.periva)
        inEffect.periva = *reading.periva;
    if (reading.perrit)
        inEffect.perrit = *reading.perrit;
    QString outOfRange;
    for (const Percentage &percentage : percentages) {
        QString &value = inEffect.*percentage.inEffect;
        if (!isWithinRange(value)) {
            value = QStringLiteral("0");
            if (outOfRange.isEmpty())
                outOfRange = caption(percentage.field);
        }
    }

    if (reading.complete) {
        // The file's lists replace what the window held, entries typed
        // beyond them included.
        m_phases.replace(reading.settings.fasi);
        m_expenseTypes.replace(reading.settings.tipispesa);
        for (int i = 0; i < int(sharedFields.size()); ++i)
            m_fields[i] = reading.settings.*sharedFields[i];
        m_fields[P1] = reading.settings.percassa;
        m_fields[P2] = reading.settings.periva;
        m_fields[P3] = reading.settings.perrit;
        m_fiscal = FiscalFiles::readStudio(workspace().dataFolder());
    } else {
        m_phases.assignFront(reading.settings.fasi);
        m_expenseTypes.assignFront(reading.settings.tipispesa);
    }
    publish();
    emit changed();
    if (!outOfRange.isEmpty())
        setStepHint(
            QStringLiteral("la ") + outOfRange +
            QStringLiteral(" archiviata non è compresa tra 0 e 100: vale 0 finché non viene "
                           "corretta e archiviata"));
    if (!reading.complete)
        tell(Dialogs::Icon::Critical, noStoredData);
}

void StudioSettingsModel::setField(Field field, const QString &text)
{
    m_fields[field] = text;
    if (field <= Den)
        workspace().studio().*sharedFields[field] = text;
}

const PresetList &StudioSettingsModel::list(List which) const
{
    return which == List::Phases ? m_phases : m_expenseTypes;
}

PresetList &StudioSettingsModel::mutableList(List which)
{
    return which == List::Phases ? m_phases : m_expenseTypes;
}

void StudioSettingsModel::setScrollPosition(List which, int position)
{
    mutableList(which).setScrollPosition(position);
    emit changed();
}

void StudioSettingsModel::setRowText(List which, int row, const QString &text)
{
    mutableList(which).setRowText(row, text);
    publish();
}

bool StudioSettingsModel::check(CheckRequest request)
{
    const auto anyEmpty = [this](int first, int last) {
        return std::any_of(m_fields.begin() + first, m_fields.begin() + last + 1,
                           [](const QString &text) { return text.isEmpty(); });
    };
    if (anyEmpty(Rag, Piv)) {
        tell(Dialogs::Icon::Critical, QStringLiteral("Digitare i dati essenziali dello studio nei "
                                                     "campi indicati con giallo intenso."));
        return false;
    }
    if (anyEmpty(Den, P3)) {
        tell(Dialogs::Icon::Critical,
             QStringLiteral("Digitare i dati per le impostazioni generali."));
        return false;
    }
    for (const Percentage &percentage : percentages) {
        if (!isWithinRange(m_fields[percentage.field])) {
            tell(Dialogs::Icon::Critical,
                 QStringLiteral("Correggere la ") + caption(percentage.field) +
                     QStringLiteral(": digitare un numero compreso tra 0 e 100."));
            return false;
        }
    }
    if (m_phases.count() == 0) {
        tell(Dialogs::Icon::Critical, QStringLiteral("Digitare le fasi lavorative di riferimento "
                                                     "per tutti i lavori dello studio."));
        return false;
    }
    if (request == CheckRequest::BySaveOrProceed)
        return true;
    if (m_expenseTypes.count() == 0) {
        tell(Dialogs::Icon::Information,
             QStringLiteral("Non hai digitato le spese tipiche per i lavori dello studio: "
                            "saranno usate le voci preimpostate."),
             Title::Check);
    } else {
        tell(Dialogs::Icon::Information, QStringLiteral("I dati sono stati immessi correttamente"),
             Title::Check);
    }
    return true;
}

void StudioSettingsModel::check()
{
    check(CheckRequest::ByUser);
}

bool StudioSettingsModel::save()
{
    if (!check(CheckRequest::BySaveOrProceed))
        return false;
    // An entry emptied in the middle of a list would push the last entries
    // out of the saved count: the list closes up first.
    m_phases.closeGaps();
    m_expenseTypes.closeGaps();
    publish();
    emit changed();
    if (!requireStorable())
        return false;
    const DataFolder &folder = workspace().dataFolder();
    // A studio that never gave its electronic invoice data gets no companion file.
    const bool fiscalToWrite =
        m_fiscal != StudioFiscalData{} || folder.exists(FiscalFiles::studioFileName());
    if (!StudioFile::write(folder, shown()) ||
        (fiscalToWrite && !FiscalFiles::writeStudio(folder, m_fiscal)) ||
        !WebAddressFile::write(folder, m_webAddresses)) {
        tell(Dialogs::Icon::Critical,
             QStringLiteral("Non è stato possibile archiviare i dati dello studio") +
                 Workspace::failedFile(workspace().dataFolder()) +
                 QStringLiteral(": verificare lo spazio su disco e i permessi della cartella dei "
                                "dati."));
        return false;
    }
    return true;
}

bool StudioSettingsModel::requireStorable()
{
    QList<StorableText::Field> texts;
    for (int i = 0; i < fieldCount; ++i)
        texts.append({caption(i), m_fields[i]});
    const auto addList = [&](const PresetList &list, const QString &entry) {
        const QStringList used = list.used();
        for (int k = 1; k <= used.size(); ++k)
            texts.append({entry + QString::number(k), used.at(k - 1)});
    };
    texts.append({QStringLiteral("CAP"), m_fiscal.cap});
    texts.append({QStringLiteral("provincia"), m_fiscal.provincia});
    addList(m_phases, QStringLiteral("fase lavorativa n. "));
    addList(m_expenseTypes, QStringLiteral("tipologia di spesa n. "));
    for (const WebAddresses::Page &page : WebAddresses::pages)
        texts.append(
            {QStringLiteral("indirizzo della pagina web ") + QString::fromUtf8(page.caption),
             webAddress(QString::fromLatin1(page.key))});
    const QString refusal = StorableText::refusal(texts);
    if (!refusal.isEmpty())
        tell(Dialogs::Icon::Critical, refusal);
    return refusal.isEmpty();
}

void StudioSettingsModel::setFiscal(const StudioFiscalData &fiscal)
{
    m_fiscal = fiscal;
}

bool StudioSettingsModel::proceed()
{
    if (check(CheckRequest::BySaveOrProceed))
        return true;
    tell(Dialogs::Icon::Critical, QStringLiteral("Attenzione: digitare tutti i dati richiesti per "
                                                 "procedere correttamente."));
    return false;
}

void StudioSettingsModel::clear()
{
    for (QString &text : m_fields)
        text.clear();
    m_phases.clear();
    m_expenseTypes.clear();
    m_fiscal = {};
    m_webAddresses.clear();
    publish();
    emit changed();
}

QString StudioSettingsModel::webAddress(const QString &key) const
{
    for (const WebAddresses::Page &page : WebAddresses::pages) {
        if (key == QLatin1String(page.key))
            return m_webAddresses.value(key, QString::fromLatin1(page.address));
    }
    return m_webAddresses.value(key);
}

void StudioSettingsModel::setWebAddress(const QString &key, const QString &address)
{
    m_webAddresses.remove(key);
    const QString typed = address.trimmed();
    if (!typed.isEmpty() && typed != webAddress(key))
        m_webAddresses.insert(key, typed);
    emit changed();
}

void StudioSettingsModel::print()
{
    const QString own = stepHint();
    setStepHint(QStringLiteral("sto caricando WORD per la stampa dei dati dello studio"));
    DocumentBuilder &document = workspace().documents();
    StudioPrint::compose(document, shown());
    const OutputResult result = document.finish();
    // A document that did not reach the word processor is not "shown": the
    // user has been told why, and the hint goes back to what it said.
    setStepHint(result.status == OutputResult::Status::Opened
                    ? QStringLiteral("ho visualizzato i dati su WORD")
                    : own);
}

void StudioSettingsModel::updateStepHint()
{
    const auto anyEmpty = [this](int first, int last) {
        return std::any_of(m_fields.begin() + first, m_fields.begin() + last + 1,
                           [](const QString &text) { return text.isEmpty(); });
    };
    if (anyEmpty(Rag, Piv))
        setStepHint(QStringLiteral("digitare i dati essenziali dello studio nei campi indicati "
                                   "con giallo intenso"));
    else if (anyEmpty(Den, P3))
        setStepHint(QStringLiteral("digitare i dati per le impostazioni generali"));
    else if (m_phases.count() == 0)
        setStepHint(QStringLiteral("digitare le fasi lavorative di riferimento per tutti i "
                                   "lavori dello studio"));
}

QStringList StudioSettingsModel::inlineHelp() const
{
    return {
        QStringLiteral("- Digitare le informazioni sui dati anagrafici dello studio (per le "
                       "stampe successive);"),
        QStringLiteral("- indicare le impostazioni generali (per la gestione delle fatture);"),
        QStringLiteral("- digitare le fasi lavorative da preimpostare (per accelerare le scelte "
                       "delle fasi dei lavori);"),
        QStringLiteral("- digitare le tipologie di spese da preimpostare (per accelerare la scelta "
                       "delle uscite);"),
        QStringLiteral("- archiviare i dati e procedere cliccando sul tasto Procedi."),
    };
}

StudioSettings StudioSettingsModel::shown() const
{
    StudioSettings settings;
    for (int i = 0; i < int(sharedFields.size()); ++i)
        settings.*sharedFields[i] = m_fields[i];
    settings.percassa = m_fields[P1];
    settings.periva = m_fields[P2];
    settings.perrit = m_fields[P3];
    settings.fasi = m_phases.used();
    settings.tipispesa = m_expenseTypes.used();
    return settings;
}

void StudioSettingsModel::publish()
{
    StudioSettings &inEffect = workspace().studio();
    for (int i = 0; i < int(sharedFields.size()); ++i)
        inEffect.*sharedFields[i] = m_fields[i];
    inEffect.fasi = m_phases.used();
    inEffect.tipispesa = m_expenseTypes.used();
}
