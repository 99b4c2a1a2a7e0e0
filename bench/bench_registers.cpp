// Times the gatherings of the invoice registers and of the archive on a large
// data folder, side by side in the same run with the floor: a bare C loop
// (bareread) that opens and reads whole exactly the files each gathering
// needs. Also times a change of year back and forth, which reads nothing
// when no file was written.
//   bench_registers --floor BAREREAD [folder] [--repeat R]
// BAREREAD is the compiled bareread.c of the shared benchmark tools. Without
// a folder it first generates 1000 customers and 1000 suppliers with 20 job
// cards each.

#include "BenchSupport.h"

#include "app/Session.h"
#include "archive/ArchiveGathering.h"
#include "archive/ArchiveModel.h"
#include "invoices/InvoiceLedgerReader.h"
#include "invoices/InvoiceRegisterGathering.h"
#include "invoices/InvoiceRegisterModel.h"
#include "registry/RegistryModel.h"
#include "registry/RegistryWalk.h"
#include "store/RegistryFiles.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <functional>

namespace {

// The files a walk reads: each name's contact card, its job cards (up to the
// first without fee, that one included, or every existing one) and, for
// every card visited, the ledger file named by `ledger`.
QStringList filesRead(const DataFolder &folder, const NameList &names, NameKind kind, bool allCards,
                      const std::function<QString(const QString &)> &ledger)
{
    QStringList files;
    for (int i = 1; i <= names.count(); ++i) {
        files.append(FileNames::contactCard(names.name(i)));
        const QString key = FileNames::cardKey(names.name(i), kind);
        for (int n = 1; n <= FileNames::maxJobNumber; ++n) {
            const QString card = FileNames::jobCard(key, n);
            const auto job = RegistryFiles::readJobCard(folder, key, n);
            if (allCards) {
                if (job)
                    files.append(card);
                continue;
            }
            files.append(card);
            if (!job || (*job)[RegistryModel::Onor].isEmpty())
                break;
            files.append(ledger(card));
        }
    }
    return files;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = app.arguments();
    QString bareread;
    const qsizetype floorAt = arguments.indexOf(QStringLiteral("--floor"));
    if (floorAt > 0 && floorAt + 1 < arguments.size()) {
        bareread = QDir().absoluteFilePath(arguments.at(floorAt + 1));
        arguments.remove(floorAt, 2);
    }
    if (bareread.isEmpty()) {
        err << "usage: bench_registers --floor BAREREAD [folder] [--repeat R]\n";
        return 2;
    }
    const BenchArguments parsed = BenchArguments::parse(arguments, 3);
    SampleDataGenerator::Options options;
    options.jobsPerName = 20;
    std::unique_ptr<QTemporaryDir> generated;
    const QString folderPath = benchDataFolder(parsed, out, generated, options, true);
    if (folderPath.isEmpty())
        return 1;

    SilentDialogs dialogs;
    NoOpener opener;
    NoBrowser browser;
    Session session(folderPath, dialogs, opener, browser);
    RegistryModel &registry = session.registry();
    registry.load();
    const DataFolder &folder = session.dataFolder();

    struct Gathering
    {
        const char *name;
        std::function<int(Session &)> run;
        QStringList files;
    };
    const QList<Gathering> gatherings = {
        {"issued invoices (customers, income files)",
         [](Session &s) { return int(InvoiceRegisterGathering::issued(s, s.registry()).size()); },
         filesRead(folder, registry.list(NameKind::Customer), NameKind::Customer, false,
                   &FileNames::income)},
        {"paid invoices (suppliers, outgoings files)",
         [](Session &s) { return int(InvoiceRegisterGathering::paid(s, s.registry()).size()); },
         filesRead(folder, registry.list(NameKind::Supplier), NameKind::Supplier, false,
                   &FileNames::outgoings)},
        {"archive (every job card of every name)",
         [](Session &s) { return int(ArchiveGathering::everyCard(s, s.registry()).size()); },
         filesRead(folder, registry.list(NameKind::Customer), NameKind::Customer, true, {}) +
             filesRead(folder, registry.list(NameKind::Supplier), NameKind::Supplier, true, {})},
    };

    // Each gathering twice: the first of a run, in a session of its own that
    // has read nothing yet (the files in the system's cache, as for the
    // floor), timed in turns with the floor; and repeated over unchanged files.
    out << folderPath << ": best of " << parsed.repeat << " runs each, after one warm-up\n";
    for (const Gathering &g : gatherings) {
        int found = 0;
        const auto [first, floor] =
            firstBesideFloor(parsed.repeat, folderPath, g.files, bareread, [&] {
                Session fresh(folderPath, dialogs, opener, browser);
                fresh.registry().load();
                fresh.abandonedSavesRemoved(); // the start's tidying, done beside it
                return bestMs(1, [&] { found = g.run(fresh); });
            });
        g.run(session); // warm-up
        const double repeated = bestMs(parsed.repeat, [&] { found = g.run(session); });
        for (const auto &[kind, ms] : {std::pair("first   ", first), {"repeated", repeated}}) {
            out << QStringLiteral("%1 %2  %3 ms  (%4 found)  floor %5 ms over %6 files  ratio "
                                  "%7\n")
                       .arg(QString::fromUtf8(g.name), -44)
                       .arg(QString::fromUtf8(kind))
                       .arg(ms, 8, 'f', 1)
                       .arg(found)
                       .arg(floor, 8, 'f', 1)
                       .arg(g.files.size())
                       .arg(floor > 0 ? ms / floor : 0, 5, 'f', 2);
        }
        out.flush();
    }

    // The ledger reading alone, over the income files the issued gathering
    // reads, against the floor over those files only.
    QStringList incomeCards;
    for (const QString &file : gatherings.first().files)
        if (file.endsWith(QLatin1String("entrate")))
            incomeCards.append(file.chopped(int(QStringLiteral("entrate").size())));
    int rows = 0;
    const double ledgersMs = bestMs(parsed.repeat, [&] {
        rows = 0;
        for (const QString &card : incomeCards)
            rows += int(InvoiceLedgerReader::invoiced(folder, card).size());
    });
    QStringList incomeFiles;
    for (const QString &card : incomeCards)
        incomeFiles.append(FileNames::income(card));
    const double ledgersFloor = bareReadFloorMs(folderPath, incomeFiles, bareread);
    out << QStringLiteral("income files alone (%1 rows)  %2 ms  floor %3 ms over %4 files  ratio "
                          "%5\n")
               .arg(rows)
               .arg(ledgersMs, 8, 'f', 1)
               .arg(ledgersFloor, 8, 'f', 1)
               .arg(incomeFiles.size())
               .arg(ledgersFloor > 0 ? ledgersMs / ledgersFloor : 0, 5, 'f', 2);

    // The walks alone, without reading any ledger: what the gatherings add is
    // the difference.
    const double bareWalk = bestMs(parsed.repeat, [&] {
        RegistryWalk(session, registry)
            .walk(NameKind::Customer, RegistryWalk::Cards::UpToFirstWithoutFee,
                  [](const RegistryWalk::Visit &) {});
    });
    out << QStringLiteral("walk over the customers alone, no ledger read  %1 ms\n")
               .arg(bareWalk, 8, 'f', 1);

    InvoiceRegisterModel registers(session, registry);
    ArchiveModel archive(session, registry);
    registers.setYear(InvoiceRegisterModel::Table::Issued, 2007);
    archive.setYear(2007);
    const double yearBack = bestMs(parsed.repeat, [&] {
        registers.setYear(InvoiceRegisterModel::Table::Issued, 2008);
        registers.setYear(InvoiceRegisterModel::Table::Issued, 2007);
        archive.setYear(2008);
        archive.setYear(2007);
    });
    out << QStringLiteral("year changed back and forth, nothing written  %1 ms  (%2 issued, %3 "
                          "cards of 2007)\n")
               .arg(yearBack, 8, 'f', 1)
               .arg(registers.count(InvoiceRegisterModel::Table::Issued))
               .arg(archive.cards().size());
    return 0;
}
