#include "registry/RegistryModel.h"

#include "registry/CardCaptions.h"
#include "registry/RegistryPrints.h"
#include "shell/DateCheck.h"
#include "shell/Dialogs.h"
#include "shell/Money.h"
#include "shell/Session.h"
#include "store/NameKeyGuard.h"
#include "store/RecordWriter.h"
#include "store/StorableText.h"

#include <QFileInfo>

#include <algorithm>

namespace {

const QString noCardOpen = QStringLiteral(
    "Bisogna salvare prima i dati del cliente o del fornitore a cui associare la scheda lavoro.");
const QString noWork = QStringLiteral("Non esiste un lavoro richiesto: digitarne uno.");

} // namespace

RegistryModel::RegistryModel(Session &session) : m_session(session)
{
    aggiornapasso();
}

void RegistryModel::load()
{
    m_kind = NameKind::Customer;
    m_selectedRow = 1;
    setJobNumber(1);
    apri();
    aggiornapasso();
}

void RegistryModel::reset()
{
    m_lists = {};
    m_scroll = {1, 1};
    m_options = {};
    m_contact = {};
    m_job = {};
    m_pasteBuffer = {};
    m_pasteEnabled = false;
    m_nameEnabled = true;
    m_selectedSinceStart = false;
    m_jobNumber = 1;
    m_cardKey.clear();
    m_kind = NameKind::Customer;
    m_position = 0;
    m_selectedRow = 1;
    m_returnPoint = {};
    ledgerFlag = false;
    archiveMenuFlag = false;
    aggiornapasso();
}

NameKind RegistryModel::other(NameKind kind)
{
    return kind == NameKind::Customer ? NameKind::Supplier : NameKind::Customer;
}

const NameList &RegistryModel::list(NameKind kind) const
{
    return m_lists[index(kind)];
}

NameList &RegistryModel::mutableList(NameKind kind)
{
    return m_lists[index(kind)];
}

QString RegistryModel::helpTitle() const
{
    return m_session.values().helpTitle;
}

// ---- lists -----------------------------------------------------------------

std::array<ListRow, RegistryModel::visibleRows> RegistryModel::rows(NameKind kind) const
{
    std::array<ListRow, visibleRows> out;
    const NameList &names = list(kind);
    for (int i = 0; i < visibleRows; ++i) {
        const int k = scrollPosition(kind) + i;
        out[i] = {k, names.registration(k), names.name(k), m_options[index(kind)][i]};
    }
    return out;
}

void RegistryModel::showRows(NameKind kind)
{
    const NameList &names = list(kind);
    auto &options = m_options[index(kind)];
    int rowToSelect = 0;
    for (int i = 0; i < visibleRows; ++i) {
        const bool on = names.isMarked(scrollPosition(kind) + i);
        // Turning on an option that was off counts as clicking it.
        if (on && !options[i] && rowToSelect == 0)
            rowToSelect = i + 1;
        options[i] = on;
    }
    if (rowToSelect != 0)
        select(kind, rowToSelect);
    emit changed();
}

void RegistryModel::setScrollPosition(NameKind kind, int position)
{
    position = std::clamp(position, 1, maxScroll);
    m_scroll[index(kind)] = position;
    showRows(kind);
}

void RegistryModel::sortList(NameKind kind)
{
    mutableList(kind).sortByName();
    setScrollPosition(kind, 1);
}

void RegistryModel::apri()
{
    const ListReading reading =
        RegistryFiles::readLists(m_session.dataFolder(), m_lists[0], m_lists[1]);
    if (reading.customersRead > 0)
        m_scroll[0] = std::min(reading.customersRead, maxScroll);
    if (reading.suppliersRead > 0)
        m_scroll[1] = std::min(reading.suppliersRead, maxScroll);
    if (!reading.complete) {
        showRows(NameKind::Customer);
        showRows(NameKind::Supplier);
        return;
    }
    sortList(NameKind::Customer);
    sortList(NameKind::Supplier);
}

void RegistryModel::select(NameKind kind, int row)
{
    m_selectedRow = row;
    const int k = scrollPosition(kind) + row - 1;
    m_options[index(other(kind))].fill(false);
    for (NameList &names : m_lists)
        names.clearMarks();
    auto &options = m_options[index(kind)];
    options.fill(false);
    options[row - 1] = true;
    m_position = k;
    m_kind = kind;
    mutableList(kind).setMarked(k, true);
    m_selectedSinceStart = true;

    const QString name = list(kind).name(k);
    const auto card = name.isEmpty() ? std::nullopt
                                     : RegistryFiles::readContactCard(m_session.dataFolder(), name);
    if (!card) {
        m_nameEnabled = true;
        m_contact = {};
        m_job = {};
        m_cardKey.clear();
        emit changed();
        return;
    }
    m_pasteBuffer = *card;
    m_contact = *card;
    if (!m_contact[Nom].isEmpty())
        m_nameEnabled = false;
    m_cardKey = FileNames::cardKey(name, kind);
    setJobNumber(1);
}

void RegistryModel::removeRow(NameKind kind, int row)
{
    const int k = scrollPosition(kind) + row - 1;
    NameList &names = mutableList(kind);
    // A row past the end of the list holds no name: there is nothing to remove.
    if (k > names.count())
        return;
    const QString name = names.name(k);
    const QString question =
        (kind == NameKind::Customer ? QStringLiteral("Attenzione: verrà rimosso il cliente ")
                                    : QStringLiteral("Attenzione: verrà rimosso il fornitore ")) +
        name + QStringLiteral(" e la scheda lavoro a lui collegata. Procedo?");
    if (m_session.dialogs().ask(Dialogs::Icon::Question, helpTitle(), question,
                                Dialogs::Buttons::YesNoCancel,
                                Dialogs::Answer::Yes) != Dialogs::Answer::Yes)
        return;

    names.remove(k);
    showRows(kind);
    const bool listsWritten = m_session.reportWrite(
        RegistryFiles::writeLists(m_session.dataFolder(), m_lists[0], m_lists[1]));
    cancelladati();
    // While the list files still hold the name, its files stay too.
    if (listsWritten)
        removeNameFiles(name, kind);
    emit changed();
}

void RegistryModel::elimina()
{
    const QString gestrumFiles = QStringLiteral("File Gestrum- (Gestrum-*)");
    const QString path = m_session.dialogs().openFile(
        m_session.values().deleteDialogTitle, m_session.dataFolder().path(),
        QStringLiteral("Tutti i file (*);;") + gestrumFiles, gestrumFiles);
    if (path.isEmpty())
        return;
    // Only the program's own folder: the data folder stays what it is.
    const QFileInfo chosen(path);
    if (chosen.canonicalPath() != QFileInfo(m_session.dataFolder().path()).canonicalFilePath()) {
        m_session.dialogs().message(
            Dialogs::Icon::Exclamation, helpTitle(),
            QStringLiteral("Si possono eliminare solo i file della cartella dei dati."));
        return;
    }
    const DataFolder::Discarded discarded = m_session.dataFolder().discard(chosen.fileName());
    if (!discarded.trashFolder.isEmpty()) {
        m_session.dialogs().message(Dialogs::Icon::Information, helpTitle(),
                                    QStringLiteral("Il file \"") + chosen.fileName() +
                                        QStringLiteral("\" è stato spostato nel cestino (") +
                                        discarded.trashFolder + QStringLiteral(")."));
    }
}

void RegistryModel::removeNameFiles(const QString &nameKey, NameKind kind)
{
    const DataFolder &folder = m_session.dataFolder();
    // A customer and a supplier of the same name share the contact card.
    bool sharedCard = false;
    const NameList &others = list(other(kind));
    for (int i = 1; i <= others.count() && !sharedCard; ++i)
        sharedCard = others.name(i) == nameKey;
    QString trashFolder;
    const auto discard = [&](const QString &file) {
        const DataFolder::Discarded discarded = folder.discard(file);
        if (!discarded.trashFolder.isEmpty())
            trashFolder = discarded.trashFolder;
    };
    if (!sharedCard)
        discard(FileNames::contactCard(nameKey));
    // Every job card and its companions go, gaps included, so that a name
    // saved later with the same key starts clean.
    const QString cardKey = FileNames::cardKey(nameKey, kind);
    for (int n = 1; n <= FileNames::maxJobNumber; ++n) {
        for (const QString &file : FileNames::jobCardFamily(cardKey, n))
            discard(file);
    }
    if (!trashFolder.isEmpty()) {
        m_session.dialogs().message(
            Dialogs::Icon::Information, helpTitle(),
            (kind == NameKind::Customer ? QStringLiteral("I file del cliente ")
                                        : QStringLiteral("I file del fornitore ")) +
                nameKey + QStringLiteral(" sono stati spostati nel cestino (") + trashFolder +
                QStringLiteral(")."));
    }
}

// ---- contact card ----------------------------------------------------------

void RegistryModel::setContactField(int field, const QString &text)
{
    m_contact[field] = text;
}

void RegistryModel::saveAsNew(NameKind kind)
{
    Dialogs &dialogs = m_session.dialogs();
    const QString name = RecordWriter::storable(m_contact[Nom]);
    if (name.isEmpty()) {
        dialogs.message(Dialogs::Icon::Critical, helpTitle(),
                        QStringLiteral("Non è stato digitato alcun nominativo: non è possibile "
                                       "archiviare."));
        return;
    }
    if (!requireStorable(m_contact, CardCaptions::contact))
        return;
    NameList &names = mutableList(kind);
    const bool customer = kind == NameKind::Customer;
    if (names.find(name) != 0) {
        dialogs.message(Dialogs::Icon::Critical, m_session.values().productTitle,
                        customer ? QStringLiteral("Attenzione: già esiste un simile cliente, "
                                                  "modificare il nome.")
                                 : QStringLiteral("Attenzione: già esiste un simile fornitore, "
                                                  "modificare il nome."));
        return;
    }
    if (names.isFull()) {
        dialogs.message(Dialogs::Icon::Critical, helpTitle(),
                        (customer ? QStringLiteral("L'elenco dei clienti")
                                  : QStringLiteral("L'elenco dei fornitori")) +
                            QStringLiteral(" contiene già 1000 nominativi: non è possibile "
                                           "archiviarne altri."));
        return;
    }
    const QString refusal = NameKeyGuard::refusal(name);
    if (!refusal.isEmpty()) {
        dialogs.message(Dialogs::Icon::Critical, helpTitle(), refusal);
        return;
    }
    m_contact[Nom] = name;
    names.append(name);
    const DataFolder &folder = m_session.dataFolder();
    if (m_session.reportWrite(RegistryFiles::writeLists(folder, m_lists[0], m_lists[1]))) {
        m_cardKey = FileNames::cardKey(name, kind);
        m_session.reportWrite(RegistryFiles::writeContactCard(folder, name, m_contact));
    } else {
        // Not in the files, not in the list: saving again must not find it.
        names.remove(names.count());
    }
    showRows(kind);
}

void RegistryModel::saveChanges()
{
    m_contact[Nom] = RecordWriter::storable(m_contact[Nom]);
    if (!requireStorable(m_contact, CardCaptions::contact))
        return;
    const QString name = m_contact[Nom];
    const QString refusal = name.isEmpty()
                                ? QStringLiteral("Non è stato digitato alcun nominativo: non è "
                                                 "possibile archiviare.")
                                : NameKeyGuard::refusal(name);
    if (!refusal.isEmpty()) {
        m_session.dialogs().message(Dialogs::Icon::Critical, helpTitle(), refusal);
        return;
    }
    const DataFolder &folder = m_session.dataFolder();
    if (m_session.reportWrite(RegistryFiles::writeContactCard(folder, name, m_contact)))
        m_session.reportWrite(RegistryFiles::writeLists(folder, m_lists[0], m_lists[1]));
    apri();
}

void RegistryModel::copy()
{
    m_pasteBuffer = m_contact;
    m_pasteEnabled = true;
    emit changed();
}

void RegistryModel::paste()
{
    m_contact = m_pasteBuffer;
    emit changed();
}

void RegistryModel::cancelladati()
{
    m_contact = {};
    m_job = {};
    m_cardKey.clear();
    cancellalavoro();
}

void RegistryModel::controlla()
{
    Dialogs &dialogs = m_session.dialogs();
    const QString title = m_session.values().checkTitle;
    if (m_lists[0].count() == 0 && m_lists[1].count() == 0) {
        dialogs.message(Dialogs::Icon::Critical, title,
                        QStringLiteral("Non è stato immesso alcun dato."));
    } else if (!m_selectedSinceStart) {
        dialogs.message(Dialogs::Icon::Critical, title,
                        QStringLiteral("Bisogna scegliere un cliente o un fornitore per il quale "
                                       "visualizzare i dati archiviati."));
    } else if (std::any_of(m_contact.begin(), m_contact.begin() + Tel,
                           [](const QString &f) { return f.isEmpty(); })) {
        dialogs.message(Dialogs::Icon::Critical, title,
                        QStringLiteral("Digitare tutti i dati anagrafici essenziali (indicati a "
                                       "sfondo giallo intenso)."));
    } else if (m_job[Lav].isEmpty()) {
        dialogs.message(Dialogs::Icon::Exclamation, title,
                        QStringLiteral("Non è stato digitato alcun lavoro nella scheda: è "
                                       "possibile farlo successivamente."));
    } else {
        dialogs.message(Dialogs::Icon::None, m_session.values().productTitle,
                        QStringLiteral("I dati sono stati immessi correttamente"));
    }
}

// ---- job card --------------------------------------------------------------

void RegistryModel::setJobField(int field, const QString &text)
{
    m_job[field] = text;
}

QString RegistryModel::jobCaption() const
{
    return QStringLiteral("scheda lavoro n. ") + QString::number(m_jobNumber);
}

QString RegistryModel::jobCardFileName() const
{
    return FileNames::jobCard(m_cardKey, m_jobNumber);
}

void RegistryModel::setJobNumber(int number)
{
    m_jobNumber = std::clamp(number, 1, FileNames::maxJobNumber);
    showJobCard();
}

void RegistryModel::showJobCard()
{
    const auto card = m_cardKey.isEmpty() ? std::nullopt
                                          : RegistryFiles::readJobCard(m_session.dataFolder(),
                                                                       m_cardKey, m_jobNumber);
    m_job = card ? *card : CardFields{};
    aggiornapasso();
}

void RegistryModel::salvascheda()
{
    if (!checkLetters())
        return;
    Dialogs &dialogs = m_session.dialogs();
    const QString checkTitle = m_session.values().checkTitle;
    if (!DateCheck::controlladata(dialogs, checkTitle, m_job[Dat],
                                  QStringLiteral(" dell'incarico")) ||
        !DateCheck::controlladata(dialogs, checkTitle, m_job[Cons],
                                  QStringLiteral(" della consegna")))
        return;
    QString fee = m_job[Onor];
    if (!fee.isEmpty()) {
        // "1,2,3" passes the character rule but is no number: refused the same way.
        const auto value = AmountRule::passes(fee) ? Money::parse(fee) : std::nullopt;
        if (!value) {
            dialogs.message(Dialogs::Icon::Critical, checkTitle,
                            QStringLiteral("Correggere il dato numerici dell'onorario: digitare "
                                           "solo numeri e la virgola per i decimali."));
            return;
        }
        m_job[Onor] = Money::format(*value, Money::Grouping::None);
    }
    if (!requireStorable(m_job, CardCaptions::job))
        return;
    m_session.reportWrite(
        RegistryFiles::writeJobCard(m_session.dataFolder(), m_cardKey, m_jobNumber, m_job));
    emit changed();
}

void RegistryModel::cancellalavoro()
{
    m_job = {};
    emit changed();
}

bool RegistryModel::require(bool condition, Dialogs::Icon icon, const QString &refusal)
{
    if (!condition)
        m_session.dialogs().message(icon, helpTitle(), refusal);
    return condition;
}

bool RegistryModel::requireStorable(const CardFields &card,
                                    const std::array<const char *, 10> &captions)
{
    QList<StorableText::Field> fields;
    for (int i = 0; i < int(card.size()); ++i)
        fields.append({QString::fromUtf8(captions[i]), card[i]});
    const QString refusal = StorableText::refusal(fields);
    return require(refusal.isEmpty(), Dialogs::Icon::Critical, refusal);
}

bool RegistryModel::checkPhases()
{
    return checkLetters() &&
           require(m_kind != NameKind::Supplier, Dialogs::Icon::Exclamation,
                   QStringLiteral("Non sono previste fasi lavorative per i fornitori."));
}

bool RegistryModel::checkLetters()
{
    return require(!m_cardKey.isEmpty(), Dialogs::Icon::Critical, noCardOpen) &&
           require(!m_job[Lav].isEmpty(), Dialogs::Icon::Critical, noWork);
}

bool RegistryModel::checkLedger()
{
    return require(!m_cardKey.isEmpty(), Dialogs::Icon::Critical, noCardOpen) &&
           require(!m_job[Onor].isEmpty(), Dialogs::Icon::Critical,
                   QStringLiteral("Non esiste alcun onorario inserito."));
}

bool RegistryModel::cartel()
{
    m_returnPoint = {true, m_kind, 1, m_scroll[0], m_scroll[1], m_selectedRow};
    if (ledgerFlag)
        return false;
    if (!archiveMenuFlag && !m_job[Lav].isEmpty()) {
        const auto answer = m_session.dialogs().ask(
            Dialogs::Icon::Question, helpTitle(),
            QStringLiteral("Attenzione: bisogna prima archiviare la scheda anagrafica e la scheda "
                           "del lavoro per non perdere i dati. E' stato già fatto?"),
            Dialogs::Buttons::YesNoCancel, Dialogs::Answer::Yes);
        if (answer != Dialogs::Answer::Yes)
            return false;
    }
    setScrollPosition(NameKind::Customer, 1);
    if (!m_options[0][0])
        select(NameKind::Customer, 1);
    return true;
}

void RegistryModel::returnToRecordedPoint()
{
    if (!m_returnPoint.recorded)
        return;
    const ReturnPoint point = m_returnPoint;
    const NameKind kind = point.kind;
    setScrollPosition(kind,
                      kind == NameKind::Customer ? point.customerPosition : point.supplierPosition);
    if (!m_options[index(kind)][point.selectedRow - 1])
        select(kind, point.selectedRow);
    setJobNumber(point.jobNumber);
}

// ---- step hint -------------------------------------------------------------

void RegistryModel::aggiornapasso()
{
    const auto anyOn = [this](NameKind kind) {
        const auto &options = m_options[index(kind)];
        return std::any_of(options.begin(), options.end(), [](bool on) { return on; });
    };
    if (m_lists[0].count() == 0)
        m_passo = QStringLiteral("digitare i dati dei clienti");
    else if (!anyOn(NameKind::Customer))
        m_passo = QStringLiteral("scegliere un cliente dall'elenco");
    else if (m_lists[1].count() == 0)
        m_passo = QStringLiteral("digitare i dati dei fornitori");
    else if (!anyOn(NameKind::Supplier))
        m_passo = QStringLiteral("scegliere un fornitore dall'elenco");
    else if (m_contact[Nom].isEmpty())
        m_passo = QStringLiteral("digitare i dati anagrafici relativi al cliente o al fornitore "
                                 "scelto");
    else if (m_job[Lav].isEmpty())
        m_passo = QStringLiteral("digitare i dati della scheda lavoro e salvarla");
    else
        m_passo = QStringLiteral("aggiungere altri clienti o fornitori o cliccare su uno dei tasti "
                                 "della scheda lavoro per proseguire con la gestione");
    emit changed();
}

OutputResult RegistryModel::print(const std::function<OutputResult(RegistryPrints &)> &compose)
{
    m_passo = RegistryPrints::loadingHint();
    emit changed();
    RegistryPrints prints(m_session);
    const OutputResult result = compose(prints);
    aggiornapasso();
    if (result.status == OutputResult::Status::Opened) {
        m_passo = RegistryPrints::finishedHint();
        emit changed();
    }
    return result;
}
