// Writes a sample data folder for benchmarks and manual trials:
//   gendata <folder> [--customers N] [--suppliers M] [--jobs J] [--seed S]
// The same options always give the same files.

#include "SampleDataGenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTextStream>

#include <climits>

namespace {

bool readOption(const QStringList &arguments, qsizetype &i, int low, int high, int &value)
{
    if (i + 1 >= arguments.size())
        return false;
    bool ok = false;
    value = arguments[++i].toInt(&ok);
    return ok && value >= low && value <= high;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList arguments = app.arguments();

    SampleDataGenerator::Options options;
    QString folderPath;
    bool ok = true;
    for (qsizetype i = 1; ok && i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        int seed = 0;
        if (a == QLatin1String("--customers")) {
            ok = readOption(arguments, i, 0, NameList::capacity, options.customers);
        } else if (a == QLatin1String("--suppliers")) {
            ok = readOption(arguments, i, 0, NameList::capacity, options.suppliers);
        } else if (a == QLatin1String("--jobs")) {
            ok = readOption(arguments, i, 0, FileNames::maxJobNumber, options.jobsPerName);
        } else if (a == QLatin1String("--seed")) {
            ok = readOption(arguments, i, 0, INT_MAX, seed);
            options.seed = quint32(seed);
        } else if (!a.startsWith(u'-') && folderPath.isEmpty()) {
            folderPath = a;
        } else {
            ok = false;
        }
    }
    if (!ok || folderPath.isEmpty()) {
        err << "usage: gendata <folder> [--customers N (0-1000)] [--suppliers M (0-1000)] "
               "[--jobs J (0-100)] [--seed S]\n";
        return 2;
    }
    if (!QDir().mkpath(folderPath)) {
        err << "cannot create " << folderPath << '\n';
        return 1;
    }

    QElapsedTimer timer;
    timer.start();
    const DataFolder folder(folderPath);
    const SampleDataGenerator::Summary summary = SampleDataGenerator(folder, options).generate();
    out << summary.names << " names, " << summary.jobCards << " job cards, " << summary.payments
        << " payments, " << summary.invoices << " invoices: " << summary.files << " files in "
        << folder.path() << " (" << timer.elapsed() << " ms)\n";
    if (!summary.ok) {
        err << "some files could not be written\n";
        return 1;
    }
    return 0;
}
