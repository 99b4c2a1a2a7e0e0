// Times opening the registry window on a large data folder: creating the
// window (reading and sorting both lists, loading the settings), showing it
// and selecting a name, as a user does after clicking the splash.
//   bench_registry_start [folder] [--repeat R]
// Without a folder it first generates 1000 customers and 1000 suppliers.

#include "BenchSupport.h"

#include "registry/RegistryModel.h"
#include "registry/ui/RegistryWindow.h"
#include "app/Session.h"
#include "app/ui/WindowCatalogue.h"
#include "shell/ui/WindowManager.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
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
        WindowCatalogue::registerWindows(windows, session, {WindowId::Registry});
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
    std::sort(opening.begin(), opening.end());
    std::sort(selecting.begin(), selecting.end());
    const auto ms = [](qint64 ns) { return milliseconds(ns, 1); };
    out << "\n" << repeat << " repetitions after one warm-up run, milliseconds\n";
    out << "open the registry window (lists read and sorted, shown):  min " << ms(opening.first())
        << "  median " << ms(opening.at(opening.size() / 2)) << "  max " << ms(opening.last())
        << "\n";
    out << "scroll to position 500 and select a name (card, job 1):  min " << ms(selecting.first())
        << "  median " << ms(selecting.at(selecting.size() / 2)) << "  max " << ms(selecting.last())
        << "\n";
    return 0;
}
