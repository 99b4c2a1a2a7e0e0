// Times the gatherings across every job card on a large data folder against
// their floor, side by side in one run:
//   - the whole "fattura" click: the income saved, the invoice numbered (the
//     walk over every customer's job cards up to the first without fee,
//     reading each income file), the invoice document written and handed to
//     the opener, the income saved again;
//   - the numbering alone;
//   - the all-cards walk over the customers;
// each the first time in a run (a fresh session: nothing read yet, the
// start's tidying beside it finished) and
// repeated in the same session. The floor is the C loop bareread over
// exactly the files the gathering needs, on the same warm folder, measured
// between the program's runs so that both meet the same load of the machine.
// Like the floor, every figure of a round is the best of three passes; the
// figures printed are the medians over the rounds.
//   bench_invoice_numbering [folder] [--repeat R]
// Without a folder it first generates 1000 customers and 1000 suppliers with
// 20 job cards each, in memory (/dev/shm) where the system offers it.

#include "BenchSupport.h"

#include "accounts/InvoiceNumbering.h"
#include "accounts/InvoiceProcedure.h"
#include "accounts/LedgerModel.h"
#include "app/Session.h"
#include "registry/RegistryModel.h"
#include "registry/RegistryWalk.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <functional>
#include <map>

namespace {

constexpr int invoicedYear = 2007;

// A run of the program with the registry loaded and the first customer's
// job card 1 open in the ledger, a payment typed in its first free row.
struct Run
{
    explicit Run(const QString &folderPath)
        : written(folderPath), session(folderPath, dialogs, opener, browser)
    {
        StudioSettings &studio = session.studio();
        studio.nom = QStringLiteral("Studio di prova");
        studio.percassa = QStringLiteral("2");
        studio.periva = QStringLiteral("20");
        studio.perrit = QStringLiteral("20");
        session.registry().load();
        session.registry().select(NameKind::Customer, 1);
        session.registry().setJobNumber(1);
        session.ledger().fill();
    }
    // The same payment invoiced again: its number is cleared first, so every
    // click counts the same invoices.
    void click(int row)
    {
        LedgerModel &ledger = session.ledger();
        ledger.setIncomeValue(row, LedgerModel::Nf, QString());
        ledger.setIncomeValue(row, LedgerModel::Acc, QStringLiteral("1.220,00"));
        ledger.setIncomeValue(row, LedgerModel::Datacc, QStringLiteral("10/05/07"));
        InvoiceProcedure(session, session.registry(), ledger).issue(row);
        number = ledger.incomeRow(row).nf;
    }
    int countIssued()
    {
        return InvoiceNumbering(session, session.registry()).countIssued(invoicedYear);
    }
    int walkAllCards()
    {
        int cards = 0;
        RegistryWalk(session, session.registry())
            .walk(NameKind::Customer, RegistryWalk::Cards::All,
                  [&](const RegistryWalk::Visit &) { ++cards; });
        return cards;
    }

    SilentDialogs dialogs;
    NoOpener opener;
    NoBrowser browser;
    WrittenDocuments written;
    Session session;
    QString number;
};

// The files each gathering needs, named by the full readers: every
// customer's contact card, then its job cards up to the first without fee
// (that one included) with the income file of each card before it; or all
// 100 job cards.
struct NeededFiles
{
    QStringList numbering;
    QStringList allCards;
};

NeededFiles neededFiles(const Session &session)
{
    NeededFiles files;
    const DataFolder &folder = session.dataFolder();
    const NameList &customers = session.registry().list(NameKind::Customer);
    for (int i = 1; i <= customers.count(); ++i) {
        const QString name = customers.name(i);
        files.numbering.append(FileNames::contactCard(name));
        files.allCards.append(FileNames::contactCard(name));
        if (!RegistryFiles::readContactCard(folder, name))
            continue;
        const QString cardKey = FileNames::cardKey(name, NameKind::Customer);
        bool stopped = false;
        for (int n = 1; n <= FileNames::maxJobNumber; ++n) {
            const QString card = FileNames::jobCard(cardKey, n);
            files.allCards.append(card);
            if (stopped)
                continue;
            files.numbering.append(card);
            const auto job = RegistryFiles::readJobCard(folder, cardKey, n);
            stopped = !job || (*job)[RegistryModel::Onor].isEmpty();
            if (!stopped)
                files.numbering.append(FileNames::income(card));
        }
    }
    return files;
}

int firstFreeIncomeRow(const LedgerModel &ledger)
{
    for (int row = 1; row <= 100; ++row) {
        if (ledger.incomeRow(row).acc.isEmpty())
            return row;
    }
    return 100;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const BenchArguments arguments = BenchArguments::parse(app.arguments(), 7);
    SampleDataGenerator::Options options;
    options.jobsPerName = 20;
    std::unique_ptr<QTemporaryDir> generated;
    const QString folderPath =
        benchDataFolder(arguments, out, generated, options, /*withInvoices=*/true);
    if (folderPath.isEmpty())
        return 1;

    NeededFiles files;
    int row = 1;
    {
        Run probe(folderPath);
        if (probe.session.registry().list(NameKind::Customer).count() == 0) {
            err << "no customers in " << folderPath << "\n";
            return 1;
        }
        files = neededFiles(probe.session);
        row = firstFreeIncomeRow(probe.session.ledger());
    }

    // Figures in milliseconds, by what was timed.
    std::map<QString, QList<double>> times;
    QElapsedTimer timer;
    // The best of three passes, each prepared outside the time taken.
    const auto timed = [&](const QString &what, const std::function<void()> &prepare,
                           const std::function<void()> &work) {
        double best = 1e18;
        for (int pass = 0; pass < 3; ++pass) {
            prepare();
            timer.start();
            work();
            best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
        }
        times[what].append(best);
    };
    int invoices = 0;
    int cards = 0;
    QString number;
    // One warm-up round, then the rounds counted.
    for (int round = 0; round <= arguments.repeat; ++round) {
        std::map<QString, QList<double>> kept = times;
        times["floor numbering"].append(bareReadFloorMs(folderPath, files.numbering));
        std::unique_ptr<Run> run;
        // A fresh session, once the start's tidying beside it has finished
        // (its listing of the folder then serves the first all-cards walk).
        const auto fresh = [&] {
            run.reset(); // its documents removed before the next run looks
            run = std::make_unique<Run>(folderPath);
            run->session.abandonedSavesRemoved();
        };
        const auto same = [] {};
        timed("click first", fresh, [&] { run->click(row); });
        timed("click repeated", same, [&] { run->click(row); });
        number = run->number;
        timed("numbering first", fresh, [&] { invoices = run->countIssued(); });
        timed("numbering repeated", same, [&] { run->countIssued(); });
        times["floor all cards"].append(bareReadFloorMs(folderPath, files.allCards));
        timed("all cards first", fresh, [&] { cards = run->walkAllCards(); });
        timed("all cards repeated", same, [&] { run->walkAllCards(); });
        if (round == 0)
            times = kept;
    }

    const double numberingFloor = median(times["floor numbering"]);
    const double allCardsFloor = median(times["floor all cards"]);
    out << folderPath << ": " << files.numbering.size() << " files for the numbering, "
        << files.allCards.size() << " for the all-cards walk; " << QThread::idealThreadCount()
        << " cores\n";
    out << arguments.repeat
        << " rounds after one warm-up round; medians in ms; the floor is bareread's best of "
           "three passes\n\n";
    out << QStringLiteral("%1 %2 %3 %4\n")
               .arg(QStringLiteral("gathering"), -58)
               .arg(QStringLiteral("program"), 9)
               .arg(QStringLiteral("floor"), 9)
               .arg(QStringLiteral("ratio"), 7);
    const auto line = [&](const QString &label, const QString &what, double floor) {
        const double program = median(times[what]);
        out << QStringLiteral("%1 %2 %3 %4\n")
                   .arg(label, -58)
                   .arg(program, 9, 'f', 1)
                   .arg(floor, 9, 'f', 1)
                   .arg(floor > 0 ? program / floor : 0.0, 7, 'f', 2);
    };
    line(QStringLiteral("whole click \"fattura\", first time in the run"),
         QStringLiteral("click first"), numberingFloor);
    line(QStringLiteral("whole click \"fattura\", repeated"), QStringLiteral("click repeated"),
         numberingFloor);
    line(QStringLiteral("numbering alone, first time"), QStringLiteral("numbering first"),
         numberingFloor);
    line(QStringLiteral("numbering alone, repeated"), QStringLiteral("numbering repeated"),
         numberingFloor);
    line(QStringLiteral("all-cards walk over the customers, first time"),
         QStringLiteral("all cards first"), allCardsFloor);
    line(QStringLiteral("all-cards walk over the customers, repeated"),
         QStringLiteral("all cards repeated"), allCardsFloor);
    out << "\n"
        << invoices << " invoices of " << invoicedYear << " counted; the click numbered " << number
        << "; " << cards << " cards shown by the all-cards walk\n";
    out << "peak resident memory of this process: " << QString::number(peakMemoryMiB(), 'f', 1)
        << " MiB\n";
    if (numberingFloor < 0 || allCardsFloor < 0)
        err << "no floor: bareread was not built beside this program\n";
    return 0;
}
