// Times what opening the registry costs: reading both list files and sorting
// them, and reading the contact card of every name.
//   bench_registry_read [folder] [--repeat R]
// Without a folder it first generates 1000 customers and 1000 suppliers (five
// job cards each) into a temporary folder, in memory where the system offers
// one: every file of the data folder is then in the page cache, as it is
// after the first reading on a real disk.

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <functional>

namespace {

struct Timing
{
    QString what;
    int items = 0;
    QList<qint64> nanoseconds;
};

// Runs the work once to warm up, then times it `repeat` times.
Timing timed(const QString &what, int repeat, const std::function<int()> &work)
{
    Timing timing;
    timing.what = what;
    timing.items = work();
    QElapsedTimer timer;
    for (int i = 0; i < repeat; ++i) {
        timer.start();
        work();
        timing.nanoseconds.append(timer.nsecsElapsed());
    }
    std::sort(timing.nanoseconds.begin(), timing.nanoseconds.end());
    return timing;
}

void printTable(QTextStream &out, const QList<Timing> &timings, int repeat)
{
    out << "\n" << repeat << " repetitions after one warm-up run\n\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
               .arg(QStringLiteral("operation"), -34)
               .arg(QStringLiteral("items"), 6)
               .arg(QStringLiteral("min ms"), 9)
               .arg(QStringLiteral("median ms"), 10)
               .arg(QStringLiteral("max ms"), 9)
               .arg(QStringLiteral("median us/item"), 15);
    out << QString(88, u'-') << "\n";
    for (const Timing &t : timings) {
        const qint64 median = t.nanoseconds[t.nanoseconds.size() / 2];
        out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                   .arg(t.what, -34)
                   .arg(t.items, 6)
                   .arg(milliseconds(t.nanoseconds.first()), 9)
                   .arg(milliseconds(median), 10)
                   .arg(milliseconds(t.nanoseconds.last()), 9)
                   .arg(QString::number(double(median) / 1e3 / std::max(1, t.items), 'f', 2), 15);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    const BenchArguments arguments = BenchArguments::parse(app.arguments(), 15);
    const int repeat = arguments.repeat;
    std::unique_ptr<QTemporaryDir> generated;
    const QString folderPath = benchDataFolder(arguments, out, generated);
    if (folderPath.isEmpty())
        return 1;
    const DataFolder folder(folderPath);

    NameList customers;
    NameList suppliers;
    QList<Timing> timings;
    timings.append(timed(QStringLiteral("read both list files"), repeat, [&] {
        RegistryFiles::readLists(folder, customers, suppliers);
        return customers.count() + suppliers.count();
    }));
    timings.append(timed(QStringLiteral("sort both lists (on a copy)"), repeat, [&] {
        NameList c = customers;
        NameList s = suppliers;
        c.sortByName();
        s.sortByName();
        return c.count() + s.count();
    }));
    timings.append(timed(QStringLiteral("read both lists and sort them"), repeat, [&] {
        NameList c;
        NameList s;
        const ListReading reading = RegistryFiles::readLists(folder, c, s);
        if (reading.complete) {
            c.sortByName();
            s.sortByName();
        }
        return c.count() + s.count();
    }));
    timings.append(timed(QStringLiteral("read every contact card"), repeat, [&] {
        int read = 0;
        for (const NameList *list : {&customers, &suppliers}) {
            for (int i = 1; i <= list->count(); ++i)
                read += RegistryFiles::readContactCard(folder, list->name(i)).has_value();
        }
        return read;
    }));

    if (customers.count() + suppliers.count() == 0) {
        err << "no names in " << folderPath << "\n";
        return 1;
    }
    out << folderPath << ": " << customers.count() << " customers, " << suppliers.count()
        << " suppliers\n";
    printTable(out, timings, repeat);
    return 0;
}
