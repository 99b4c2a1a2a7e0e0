// Times the numbering of an invoice on a large data folder: the walk over
// every customer's job cards (up to the first without fee) reading each
// income file, and bringing the registry back to the card being invoiced.
// Side by side, in the same run, a bare loop that opens and reads the same
// files without interpreting them: the numbering should cost no more than
// twice as much.
//   bench_invoice_numbering [folder] [--repeat R]
// Without a folder it first generates 1000 customers and 1000 suppliers with
// 20 job cards each, in memory (/dev/shm) where the system offers it.

#include "BenchSupport.h"

#include "accounts/InvoiceNumbering.h"
#include "accounts/LedgerModel.h"
#include "registry/RegistryModel.h"
#include "registry/RegistryWalk.h"
#include "app/Session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <functional>

namespace {

// Opens a file and reads all its bytes; false when it cannot be opened.
bool readWhole(const QString &path, qint64 &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes += file.readAll().size();
    return true;
}

// The median times in milliseconds of `repeat` runs of each work after one
// warm-up run of each; the runs alternate, so that both meet the same load
// of the machine.
std::pair<double, double> medianMs(int repeat, const std::function<void()> &first,
                                   const std::function<void()> &second)
{
    first();
    second();
    QList<qint64> firstTimes;
    QList<qint64> secondTimes;
    QElapsedTimer timer;
    for (int i = 0; i < repeat; ++i) {
        timer.start();
        first();
        firstTimes.append(timer.nsecsElapsed());
        timer.start();
        second();
        secondTimes.append(timer.nsecsElapsed());
    }
    const auto median = [](QList<qint64> &times) {
        std::sort(times.begin(), times.end());
        return double(times[times.size() / 2]) / 1e6;
    };
    return {median(firstTimes), median(secondTimes)};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const BenchArguments arguments = BenchArguments::parse(app.arguments(), 7);
    const int repeat = arguments.repeat;
    SampleDataGenerator::Options options;
    options.jobsPerName = 20;
    std::unique_ptr<QTemporaryDir> generated;
    const QString folderPath =
        benchDataFolder(arguments, out, generated, options, /*withInvoices=*/true);
    if (folderPath.isEmpty())
        return 1;

    SilentDialogs dialogs;
    NoOpener opener;
    NoBrowser browser;
    Session session(folderPath, dialogs, opener, browser);
    RegistryModel &registry = session.registry();
    registry.load();
    const NameList &customers = registry.list(NameKind::Customer);
    if (customers.count() == 0) {
        err << "no customers in " << folderPath << "\n";
        return 1;
    }
    // The card being invoiced: the first customer's job card 1.
    registry.select(NameKind::Customer, 1);
    registry.setJobNumber(1);
    session.ledger().fill();

    int invoices = 0;
    const auto numbering = [&] { invoices = InvoiceNumbering(session, session.registry()).countIssued(2007); };

    int files = 0;
    qint64 bytes = 0;
    const DataFolder &folder = session.dataFolder();
    const auto bareLoop = [&] {
        files = 0;
        bytes = 0;
        for (int i = 1; i <= customers.count(); ++i) {
            const QString name = customers.name(i);
            files += readWhole(folder.filePath(FileNames::contactCard(name)), bytes);
            const QString cardKey = FileNames::cardKey(name, NameKind::Customer);
            for (int n = 1; n <= FileNames::maxJobNumber; ++n) {
                const QString card = FileNames::jobCard(cardKey, n);
                if (!readWhole(folder.filePath(card), bytes))
                    break;
                files += 1 + readWhole(folder.filePath(FileNames::income(card)), bytes);
            }
        }
    };
    const auto [numberingMs, bareMs] = medianMs(repeat, numbering, bareLoop);

    // For the views that look at every job card: the folder is listed once
    // instead of trying 100 job-card files per name.
    int cards = 0;
    const auto allCards = [&] {
        cards = 0;
        RegistryWalk(session, session.registry()).walk(NameKind::Customer, RegistryWalk::Cards::All,
                                   [&](const RegistryWalk::Visit &) { ++cards; });
    };
    const double allCardsMs = medianMs(repeat, allCards, [] {}).first;

    out << folderPath << ": " << customers.count() << " customers\n";
    out << repeat << " alternating repetitions after one warm-up run of each, median\n";
    out << QStringLiteral("numbering (walk, income files, registry back)  %1 ms  (%2 invoices "
                          "of 2007 counted)\n")
               .arg(numberingMs, 8, 'f', 1)
               .arg(invoices);
    out << QStringLiteral("bare loop opening and reading the same files   %1 ms  (%2 files, %3 "
                          "KiB)\n")
               .arg(bareMs, 8, 'f', 1)
               .arg(files)
               .arg(bytes / 1024);
    out << QStringLiteral("ratio                                          %1\n")
               .arg(numberingMs / bareMs, 8, 'f', 2);
    out << QStringLiteral("all-cards walk over the customers (job cards)  %1 ms  (%2 cards "
                          "shown)\n")
               .arg(allCardsMs, 8, 'f', 1)
               .arg(cards);
    return 0;
}
