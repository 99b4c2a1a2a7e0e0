#include "registry/RegistryModel.h"

#include "registry/CardCaptions.h"
#include "registry/RegistryPrints.h"
#include "shell/DateCheck.h"
#include "shell/Dialogs.h"
#include "shell/Money.h"
#include "shell/Workspace.h"
#include "store/FiscalFiles.h"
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

RegistryModel::RegistryModel(Workspace &workspace) : WindowModel(workspace)
{
    updateStepHint();
}

void RegistryModel::load()
{
    m_kind = NameKind::Customer;
    m_selectedRow = 1;
    setJobNumber(1);
    readLists();
    updateStepHint();
}

void RegistryModel::reset()
{
    m_lists = {};
    for (ScrolledRows &rows : m_scroll)
        rows.scrollTo(1);
    m_options = {};
    m_contact = {};
    m_fiscal = {};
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
    updateStepHint();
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

// ---- lists -----------------------------------------------------------------

std::array<ListRow, RegistryModel::visibleRows> RegistryModel::rows(NameKind kind) const
{
    std::array<ListRow, visibleRows> out;
    const NameList &names = list(kind);
    for (int i = 0; i < visibleRows; ++i) {
        const int k = m_scroll[index(kind)].entry(i + 1);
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
        const bool on = names.isMarked(m_scroll[index(kind)].entry(i + 1));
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
    m_scroll[index(kind)].scrollTo(position);
    showRows(kind);
}

void RegistryModel::sortList(NameKind kind)
{
    mutableList(kind).sortByName();
    setScrollPosition(kind, 1);
}

void RegistryModel::readLists()
{
    const ListReading reading =
        RegistryFiles::readLists(workspace().dataFolder(), m_lists[0], m_lists[1]);
    if (reading.customersRead > 0)
        m_scroll[0].scrollTo(reading.customersRead);
    if (reading.suppliersRead > 0)
        m_scroll[1].scrollTo(reading.suppliersRead);
    if (!reading.complete) {
        showRows(NameKind::Customer);
        showRows(NameKind::Supplier);
    } else {
        sortList(NameKind::Customer);
        sortList(NameKind::Supplier);
    }
    // The mark stays on its position, which may now show another name: that
    // name opens, so the row ticked and the card open never disagree.
    for (NameKind kind : {NameKind::Customer, NameKind::Supplier}) {
        const auto &options = m_options[index(kind)];
        const auto on = std::find(options.cbegin(), options.cend(), true);
        if (on != options.cend()) {
            select(kind, int(on - options.cbegin()) + 1);
            break;
        }
    }
}

void RegistryModel::select(NameKind kind, int row)
{
    m_selectedRow = row;
    const int k = m_scroll[index(kind)].entry(row);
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
    const auto card = name.isEmpty()
                          ? std::nullopt
                          : RegistryFiles::readContactCard(workspace().dataFolder(), name);
    if (!card) {
        m_nameEnabled = true;
        m_contact = {};
        m_fiscal = {};
        m_job = {};
        m_cardKey.clear();
        emit changed();
        return;
    }
    m_pasteBuffer = *card;
    m_contact = *card;
    m_fiscal = FiscalFiles::readCustomer(workspace().dataFolder(), name);
    if (!m_contact[Nom].isEmpty())
        m_nameEnabled = false;
    m_cardKey = FileNames::cardKey(name, kind);
    setJobNumber(1);
}

void RegistryModel::removeRow(NameKind kind, int row)
{
    const int k = m_scroll[index(kind)].entry(row);
    NameList &names = mutableList(kind);
    // A row past the end of the list holds no name: there is nothing to remove.
    if (k > names.count())
        return;
    const QString name = names.name(k);
    const QString question =
        (kind == NameKind::Customer ? QStringLiteral("Attenzione: verrà rimosso il cliente ")
                                    : QStringLiteral("Attenzione: verrà rimosso il fornitore ")) +
        name + QStringLiteral(" e la scheda lavoro a lui collegata. Procedo?");
    if (ask(question, Dialogs::Buttons::YesNoCancel, Dialogs::Answer::Yes) != Dialogs::Answer::Yes)
        return;

    names.remove(k);
    showRows(kind);
    const bool listsWritten = workspace().reportWrite(
        RegistryFiles::writeLists(workspace().dataFolder(), m_lists[0], m_lists[1]));
    clearCard();
    // While the list files still hold the name, its files stay too.
    if (listsWritten)
        removeNameFiles(name, kind);
    emit changed();
}

void RegistryModel::openAt(NameKind kind, int position, int jobNumber)
{
    ScrolledRows shown = m_scroll[index(kind)];
    shown.reveal(position);
    setScrollPosition(kind, shown.position());
    select(kind, shown.rowOf(position));
    setJobNumber(jobNumber);
}

void RegistryModel::deleteChosenFile()
{
    const QString gestrumFiles = QStringLiteral("File Gestrum- (Gestrum-*)");
    const QString path = workspace().dialogs().openFile(
        workspace().values().deleteDialogTitle, workspace().dataFolder().path(),
        QStringLiteral("Tutti i file (*);;") + gestrumFiles, gestrumFiles);
    if (path.isEmpty())
        return;
    // Only the program's own folder: the data folder stays what it is.
    const QFileInfo chosen(path);
    if (chosen.canonicalPath() != QFileInfo(workspace().dataFolder().path()).canonicalFilePath()) {
        tell(Dialogs::Icon::Exclamation,
             QStringLiteral("Si possono eliminare solo i file della cartella dei dati."));
        return;
    }
    const DataFolder::Discarded discarded = workspace().dataFolder().discard(chosen.fileName());
    if (!discarded.trashFolder.isEmpty()) {
        tell(Dialogs::Icon::Information, QStringLiteral("Il file \"") + chosen.fileName() +
                                             QStringLiteral("\" è stato spostato nel cestino (") +
                                             discarded.trashFolder + QStringLiteral(")."));
    }
}

void RegistryModel::removeNameFiles(const QString &nameKey, NameKind kind)
{
    const DataFolder &folder = workspace().dataFolder();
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
    if (!sharedCard) {
        discard(FileNames::contactCard(nameKey));
        discard(FiscalFiles::customerFileName(nameKey));
    }
    // Every job card and its companions go, gaps included, so that a name
    // saved later with the same key starts clean.
    const QString cardKey = FileNames::cardKey(nameKey, kind);
    for (int n = 1; n <= FileNames::maxJobNumber; ++n) {
        for (const QString &file : FileNames::jobCardFamily(cardKey, n))
            discard(file);
    }
    if (!trashFolder.isEmpty()) {
        tell(Dialogs::Icon::Information,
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
    const QString name = RecordWriter::storable(m_contact[Nom]);
    if (name.isEmpty()) {
        tell(Dialogs::Icon::Critical, QStringLiteral("Non è stato digitato alcun nominativo: non "
                                                     "è possibile archiviare."));
        return;
    }
    if (!requireStorable(m_contact, CardCaptions::contact, fiscalTexts()))
        return;
    NameList &names = mutableList(kind);
    const bool customer = kind == NameKind::Customer;
    if (names.find(name) != 0) {
        tell(Dialogs::Icon::Critical,
             customer ? QStringLiteral("Attenzione: già esiste un simile cliente, "
                                       "modificare il nome.")
                      : QStringLiteral("Attenzione: già esiste un simile fornitore, "
                                       "modificare il nome."),
             Title::Product);
        return;
    }
    if (names.isFull()) {
        tell(Dialogs::Icon::Critical, (customer ? QStringLiteral("L'elenco dei clienti")
                                                : QStringLiteral("L'elenco dei fornitori")) +
                                          QStringLiteral(" contiene già 1000 nominativi: non è "
                                                         "possibile archiviarne altri."));
        return;
    }
    const QString refusal = NameKeyGuard::refusal(name);
    if (!refusal.isEmpty()) {
        tell(Dialogs::Icon::Critical, refusal);
        return;
    }
    m_contact[Nom] = name;
    names.append(name);
    const DataFolder &folder = workspace().dataFolder();
    if (workspace().reportWrite(RegistryFiles::writeLists(folder, m_lists[0], m_lists[1]))) {
        m_cardKey = FileNames::cardKey(name, kind);
        if (workspace().reportWrite(RegistryFiles::writeContactCard(folder, name, m_contact)))
            saveFiscal(name);
    } else {
        // Not in the files, not in the list: saving again must not find it.
        names.remove(names.count());
    }
    showRows(kind);
}

void RegistryModel::saveChanges()
{
    m_contact[Nom] = RecordWriter::storable(m_contact[Nom]);
    if (!requireStorable(m_contact, CardCaptions::contact, fiscalTexts()))
        return;
    const QString name = m_contact[Nom];
    const QString listed = m_selectedSinceStart ? list(m_kind).name(m_position) : QString();
    QString refusal = name.isEmpty() ? QStringLiteral("Non è stato digitato alcun nominativo: "
                                                      "non è possibile archiviare.")
                                     : NameKeyGuard::refusal(name);
    // A name of a damaged list that can be no file name: its card was never
    // read, which is why the card shows no name.
    if (name.isEmpty() && !listed.isEmpty() && !NameKeyGuard::refusal(listed).isEmpty()) {
        refusal = QStringLiteral("Il nominativo \"%1\" dell'elenco non può essere il nome di "
                                 "un file (contiene i caratteri / o \\, caratteri di controllo, "
                                 "o è troppo lungo): la sua scheda non può essere letta né "
                                 "archiviata. Digitare un nome corretto e archiviarlo come "
                                 "nuovo.")
                      .arg(listed);
    }
    if (!refusal.isEmpty()) {
        tell(Dialogs::Icon::Critical, refusal);
        return;
    }
    const DataFolder &folder = workspace().dataFolder();
    if (workspace().reportWrite(RegistryFiles::writeContactCard(folder, name, m_contact)) &&
        saveFiscal(name))
        workspace().reportWrite(RegistryFiles::writeLists(folder, m_lists[0], m_lists[1]));
    readLists();
}

bool RegistryModel::saveFiscal(const QString &nameKey)
{
    // A name never given electronic invoice data gets no companion file.
    const DataFolder &folder = workspace().dataFolder();
    if (m_fiscal == CustomerFiscalData{} && !folder.exists(FiscalFiles::customerFileName(nameKey)))
        return true;
    return workspace().reportWrite(FiscalFiles::writeCustomer(folder, nameKey, m_fiscal));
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

void RegistryModel::clearCard()
{
    m_contact = {};
    m_fiscal = {};
    m_job = {};
    m_cardKey.clear();
    clearJob();
}

void RegistryModel::check()
{
    using Icon = Dialogs::Icon;
    if (m_lists[0].count() == 0 && m_lists[1].count() == 0) {
        tell(Icon::Critical, QStringLiteral("Non è stato immesso alcun dato."), Title::Check);
    } else if (!m_selectedSinceStart) {
        tell(Icon::Critical,
             QStringLiteral("Bisogna scegliere un cliente o un fornitore per il quale "
                            "visualizzare i dati archiviati."),
             Title::Check);
    } else if (std::any_of(m_contact.begin(), m_contact.begin() + Tel,
                           [](const QString &f) { return f.isEmpty(); })) {
        tell(Icon::Critical,
             QStringLiteral("Digitare tutti i dati anagrafici essenziali (indicati a sfondo "
                            "giallo intenso)."),
             Title::Check);
    } else if (m_job[Lav].isEmpty()) {
        tell(Icon::Exclamation,
             QStringLiteral("Non è stato digitato alcun lavoro nella scheda: è possibile farlo "
                            "successivamente."),
             Title::Check);
    } else {
        tell(Icon::None, QStringLiteral("I dati sono stati immessi correttamente"), Title::Product);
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
                                          : RegistryFiles::readJobCard(workspace().dataFolder(),
                                                                       m_cardKey, m_jobNumber);
    m_job = card ? *card : CardFields{};
    updateStepHint();
}

void RegistryModel::saveJob()
{
    if (!checkLetters())
        return;
    Dialogs &dialogs = workspace().dialogs();
    const QString checkTitle = title(Title::Check);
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
            tell(Dialogs::Icon::Critical,
                 QStringLiteral("Correggere il dato numerici dell'onorario: digitare solo numeri "
                                "e la virgola per i decimali."),
                 Title::Check);
            return;
        }
        m_job[Onor] = Money::format(*value, Money::Grouping::None);
    }
    if (!requireStorable(m_job, CardCaptions::job))
        return;
    workspace().reportWrite(
        RegistryFiles::writeJobCard(workspace().dataFolder(), m_cardKey, m_jobNumber, m_job));
    emit changed();
}

void RegistryModel::clearJob()
{
    m_job = {};
    emit changed();
}

bool RegistryModel::require(bool condition, Dialogs::Icon icon, const QString &refusal)
{
    if (!condition)
        tell(icon, refusal);
    return condition;
}

bool RegistryModel::requireStorable(const CardFields &card,
                                    const std::array<const char *, 10> &captions,
                                    QList<StorableText::Field> fields)
{
    for (int i = 0; i < int(card.size()); ++i)
        fields.append({QString::fromUtf8(captions[i]), card[i]});
    const QString refusal = StorableText::refusal(fields);
    return require(refusal.isEmpty(), Dialogs::Icon::Critical, refusal);
}

QList<StorableText::Field> RegistryModel::fiscalTexts() const
{
    // Saved with the contact card, so checked before it.
    return {{QStringLiteral("codice destinatario"), m_fiscal.codiceDestinatario},
            {QStringLiteral("PEC"), m_fiscal.pec},
            {QStringLiteral("CAP"), m_fiscal.cap},
            {QStringLiteral("provincia"), m_fiscal.provincia}};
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

OpenCard RegistryModel::openCard() const
{
    return {m_kind, m_cardKey, m_jobNumber, m_contact, m_job};
}

void RegistryModel::recordReturnPoint()
{
    m_returnPoint = {true,         m_kind, 1, m_scroll[0].position(), m_scroll[1].position(),
                     m_selectedRow};
}

bool RegistryModel::openArchive(From from)
{
    recordReturnPoint();
    if (from == From::Registry && !m_job[Lav].isEmpty()) {
        const auto answer = ask(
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

bool RegistryModel::admits(WindowId window, From from)
{
    switch (window) {
    case WindowId::Phases:
        return checkPhases();
    case WindowId::Letters:
        return checkLetters();
    case WindowId::Ledger:
        return checkLedger();
    case WindowId::Archive:
        return openArchive(from);
    default:
        return true;
    }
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

void RegistryModel::updateStepHint()
{
    const auto anyOn = [this](NameKind kind) {
        const auto &options = m_options[index(kind)];
        return std::any_of(options.begin(), options.end(), [](bool on) { return on; });
    };
    if (m_lists[0].count() == 0)
        setStepHint(QStringLiteral("digitare i dati dei clienti"));
    else if (!anyOn(NameKind::Customer))
        setStepHint(QStringLiteral("scegliere un cliente dall'elenco"));
    else if (m_lists[1].count() == 0)
        setStepHint(QStringLiteral("digitare i dati dei fornitori"));
    else if (!anyOn(NameKind::Supplier))
        setStepHint(QStringLiteral("scegliere un fornitore dall'elenco"));
    else if (m_contact[Nom].isEmpty())
        setStepHint(QStringLiteral("digitare i dati anagrafici relativi al cliente o al "
                                   "fornitore scelto"));
    else if (m_job[Lav].isEmpty())
        setStepHint(QStringLiteral("digitare i dati della scheda lavoro e salvarla"));
    else
        setStepHint(QStringLiteral("aggiungere altri clienti o fornitori o cliccare su uno dei "
                                   "tasti della scheda lavoro per proseguire con la gestione"));
}

OutputResult RegistryModel::print(const std::function<OutputResult(RegistryPrints &)> &compose)
{
    setStepHint(RegistryPrints::loadingHint());
    RegistryPrints prints(workspace(), *this);
    const OutputResult result = compose(prints);
    updateStepHint();
    if (result.status == OutputResult::Status::Opened)
        setStepHint(RegistryPrints::finishedHint());
    return result;
}
