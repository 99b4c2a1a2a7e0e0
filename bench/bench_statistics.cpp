// Times every statistic and export of the statistics window on a large data
// folder, side by side with the floor: the bare C loop (bareread) that opens
// and reads the same files, run in the same run on the same warm folder.
//   bench_statistics [folder] [--repeat R] [--bareread PATH]
// Without a folder it first generates 1000 customers and 1000 suppliers with
// 20 job cards each. bareread is the compiled bareread.c of the shared
// benchmark tools, built beside this benchmark and looked for there unless
// named. Each option is timed as the first gathering of a session that has
// read nothing yet and repeated over unchanged files.

#include "BenchSupport.h"

#include "app/Session.h"
#include "registry/RegistryModel.h"
#include "stats/StatisticsModel.h"
#include "stats/StatisticsOptions.h"
#include "store/LedgerFiles.h"

#include <QCoreApplication>

namespace {

// The files a gathering of one list reads, in its order: each name's contact
// card, its job cards up to the first without a fee (that one included) and
// the ledger file of each card with a fee.
QStringList gatheredFiles(const DataFolder &folder, const NameList &names, NameKind kind)
{
    QStringList files;
    for (int i = 1; i <= names.count(); ++i) {
        files.append(FileNames::contactCard(names.name(i)));
        const QString cardKey = FileNames::cardKey(names.name(i), kind);
        for (int n = 1; n <= FileNames::maxJobNumber; ++n) {
            const QString card = FileNames::jobCard(cardKey, n);
            files.append(card);
            const auto job = RegistryFiles::readJobCard(folder, cardKey, n);
            if (!job || (*job)[RegistryModel::Onor].isEmpty())
                break;
            files.append(kind == NameKind::Customer ? FileNames::income(card)
                                                    : FileNames::outgoings(card));
        }
    }
    return files;
}

// The files of the archive count: contact cards and every existing job card.
QStringList archiveFiles(const DataFolder &folder, const NameList &names, NameKind kind)
{
    QStringList files;
    for (int i = 1; i <= names.count(); ++i) {
        files.append(FileNames::contactCard(names.name(i)));
        const QString cardKey = FileNames::cardKey(names.name(i), kind);
        for (int n = 1; n <= FileNames::maxJobNumber; ++n) {
            if (folder.exists(FileNames::jobCard(cardKey, n)))
                files.append(FileNames::jobCard(cardKey, n));
        }
    }
    return files;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QStringList argumentList = app.arguments();
    QString bareread = bareReadBeside();
    const qsizetype named = argumentList.indexOf(QStringLiteral("--bareread"));
    if (named > 0 && named + 1 < argumentList.size()) {
        bareread = argumentList.at(named + 1);
        argumentList.remove(named, 2);
    }
    const BenchArguments arguments = BenchArguments::parse(argumentList, 3);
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
    StatisticsModel model(session, registry, [] { return QDate(2007, 6, 1); });
    model.setYear(StatisticsModel::End::Start, 2007);
    model.setYear(StatisticsModel::End::End, 2007);

    const DataFolder &folder = session.dataFolder();
    const NameList &customers = registry.list(NameKind::Customer);
    const NameList &suppliers = registry.list(NameKind::Supplier);
    const QStringList incomeFiles = gatheredFiles(folder, customers, NameKind::Customer);
    const QStringList outgoingFiles = gatheredFiles(folder, suppliers, NameKind::Supplier);
    const QStringList countFiles = archiveFiles(folder, customers, NameKind::Customer) +
                                   archiveFiles(folder, suppliers, NameKind::Supplier);

    struct Row
    {
        int option;
        QStringList files;
    };
    using namespace StatisticsOptions;
    const QList<Row> rows = {
        {Totals, incomeFiles + outgoingFiles},
        {VatBalance, incomeFiles + outgoingFiles},
        {MonthlyAverage, incomeFiles},
        {Invoiced, incomeFiles},
        {Counts, countFiles},
        {InvoicesIssued, incomeFiles},
        {InvoicesToIssue, incomeFiles},
        {WithholdingSuffered, incomeFiles},
        {WithholdingMade, outgoingFiles},
        {Certifications, outgoingFiles},
        {NameLists, incomeFiles + outgoingFiles},
    };
    out << folderPath << ": " << customers.count() << " customers, " << suppliers.count()
        << " suppliers; best of " << arguments.repeat << " runs after a warm-up\n";
    out << "option                              first ms  repeated ms   floor ms   ratios        "
           "files\n";
    const WrittenDocuments written(folderPath);
    for (const Row &row : rows) {
        const auto [first, floor] =
            firstBesideFloor(arguments.repeat, folderPath, row.files, bareread, [&] {
                Session fresh(folderPath, dialogs, opener, browser);
                fresh.registry().load();
                fresh.abandonedSavesRemoved(); // the start's tidying, done beside it
                StatisticsModel freshModel(fresh, fresh.registry(),
                                           [] { return QDate(2007, 6, 1); });
                // Opened on the whole of 2007 by its date: a year set would gather.
                return bestMs(
                    1, [&] { freshModel.choose(row.option); }, [&] { written.remove(); });
            });
        model.choose(row.option); // warm-up
        written.remove();
        const double repeated = bestMs(
            arguments.repeat, [&] { model.choose(row.option); }, [&] { written.remove(); });
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                   .arg(QString::number(row.option) + u' ' + caption(row.option), -34)
                   .arg(first, 9, 'f', 1)
                   .arg(repeated, 12, 'f', 1)
                   .arg(floor, 10, 'f', 1)
                   .arg(floor > 0 ? first / floor : 0.0, 7, 'f', 2)
                   .arg(floor > 0 ? repeated / floor : 0.0, 6, 'f', 2)
                   .arg(row.files.size(), 7);
        out.flush();
    }
    out << model.result() << '\n';
    return 0;
}
