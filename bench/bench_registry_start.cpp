// Times opening the registry window on a large data folder: creating the
// window (reading and sorting both lists, loading the studio window hidden
// with the settings), showing it
// and selecting a name, as a user does after clicking the splash. Then the
// whole start-up: from starting a new process of this program to the
// registry window shown in it.
//   bench_registry_start [folder] [--repeat R]
// Without a folder it first generates 1000 customers and 1000 suppliers.

#include "BenchSupport.h"

#include "app/Session.h"
#include "app/ui/WindowCatalogue.h"
#include "registry/RegistryModel.h"
#include "shell/ui/WindowManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

const char *const showOnce = "--show-once";

// The windows of a start-up: the registry (which reads the studio settings)
// and the studio window.
void registerStartWindows(WindowManager &windows, Session &session)
{
    WindowCatalogue::registerWindows(windows, session, {WindowId::Registry, WindowId::Studio});
}

// The start-up of the program up to the registry window shown, on the
// folder given, then a line on standard output; the caller times it.
int showRegistryOnce(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    SilentDialogs dialogs;
    NoOpener opener;
    NoBrowser browser;
    Session session(QString::fromLocal8Bit(argv[2]), dialogs, opener, browser);
    WindowManager windows(session);
    registerStartWindows(windows, session);
    windows.show(QStringLiteral("anagrafica"));
    QCoreApplication::processEvents();
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    return 0;
}

// Milliseconds from starting a process of this program to its registry
// window shown.
double startUpMs(const QString &folderPath)
{
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationFilePath(),
                  {QString::fromLatin1(showOnce), folderPath});
    while (process.state() != QProcess::NotRunning && !process.canReadLine())
        process.waitForReadyRead(10000);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    process.waitForFinished(10000);
    return process.readLine().startsWith("shown") ? ms : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::strcmp(argv[1], showOnce) == 0)
        return showRegistryOnce(argc, argv);
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const BenchArguments arguments = BenchArguments::parse(app.arguments(), 11);
    const int repeat = arguments.repeat;
    std::unique_ptr<QTemporaryDir> generated;
    const QString folderPath = benchDataFolder(arguments, out, generated);
    if (folderPath.isEmpty())
        return 1;

    QList<qint64> opening;
    QList<qint64> selecting;
    for (int i = 0; i <= repeat; ++i) {
        SilentDialogs dialogs;
        NoOpener opener;
        NoBrowser browser;
        Session session(folderPath, dialogs, opener, browser);
        WindowManager windows(session);
        registerStartWindows(windows, session);
        QElapsedTimer timer;
        timer.start();
        windows.show(QStringLiteral("anagrafica"));
        QCoreApplication::processEvents();
        const qint64 opened = timer.nsecsElapsed();
        timer.start();
        session.registry().setScrollPosition(NameKind::Customer, 500);
        session.registry().select(NameKind::Customer, 3);
        QCoreApplication::processEvents();
        const qint64 selected = timer.nsecsElapsed();
        if (i > 0) { // the first run warms the page cache
            opening.append(opened);
            selecting.append(selected);
        }
    }
    QList<double> startUp;
    for (int i = 0; i <= repeat; ++i) {
        const double ms = startUpMs(folderPath);
        if (i > 0)
            startUp.append(ms);
    }
    std::sort(startUp.begin(), startUp.end());
    std::sort(opening.begin(), opening.end());
    std::sort(selecting.begin(), selecting.end());
    const auto ms = [](qint64 ns) { return milliseconds(ns, 1); };
    out << "\n" << repeat << " repetitions after one warm-up run, milliseconds\n";
    out << "open the registry window (lists read and sorted, shown):  min " << ms(opening.first())
        << "  median " << ms(opening.at(opening.size() / 2)) << "  max " << ms(opening.last())
        << "\n";
    out << "start a process and show its registry window:           min "
        << QString::number(startUp.first(), 'f', 1) << "  median "
        << QString::number(startUp.at(startUp.size() / 2), 'f', 1) << "  max "
        << QString::number(startUp.last(), 'f', 1) << "\n";
    out << "scroll to position 500 and select a name (card, job 1):  min " << ms(selecting.first())
        << "  median " << ms(selecting.at(selecting.size() / 2)) << "  max " << ms(selecting.last())
        << "\n";
    return 0;
}
