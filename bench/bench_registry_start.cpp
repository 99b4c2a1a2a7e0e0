// Times opening the registry window on a large data folder: creating the
// window (reading and sorting both lists, loading the settings), showing it
// and selecting a name, as a user does after clicking the splash.
//   bench_registry_start [folder] [--repeat R]
// Without a folder it first generates 1000 customers and 1000 suppliers.

#include "SampleDataGenerator.h"

#include "docout/DocumentOpener.h"
#include "registry/RegistryModel.h"
#include "registry/ui/RegistryWindow.h"
#include "shell/Dialogs.h"
#include "shell/Session.h"
#include "shell/ui/WindowManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <memory>

namespace {

class SilentDialogs : public Dialogs
{
public:
    void message(Icon, const QString &, const QString &) override {}
    Answer ask(Icon, const QString &, const QString &, Buttons, Answer answer) override
    {
        return answer;
    }
    QString openFile(const QString &, const QString &, const QString &, const QString &) override
    {
        return {};
    }
};

class NoOpener : public DocumentOpener
{
public:
    bool open(const QString &) override { return true; }
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QString folderPath;
    int repeat = 11;
    const QStringList arguments = app.arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--repeat") && i + 1 < arguments.size())
            repeat = arguments[++i].toInt();
        else
            folderPath = arguments[i];
    }
    std::unique_ptr<QTemporaryDir> generated;
    if (folderPath.isEmpty()) {
        generated = generateSampleFolder(out);
        if (!generated)
            return 1;
        folderPath = generated->path();
    }

    QList<qint64> opening;
    QList<qint64> selecting;
    for (int i = 0; i <= repeat; ++i) {
        SilentDialogs dialogs;
        NoOpener opener;
        Session session(folderPath, dialogs, opener);
        WindowManager windows(session);
        windows.registerWindow(QStringLiteral("anagrafica"),
                               [&windows] { return new RegistryWindow(windows); });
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
    const auto ms = [](qint64 ns) { return QString::number(double(ns) / 1e6, 'f', 1); };
    out << "\n" << repeat << " repetitions after one warm-up run, milliseconds\n";
    out << "open the registry window (lists read and sorted, shown):  min " << ms(opening.first())
        << "  median " << ms(opening.at(opening.size() / 2)) << "  max " << ms(opening.last())
        << "\n";
    out << "scroll to position 500 and select a name (card, job 1):  min " << ms(selecting.first())
        << "  median " << ms(selecting.at(selecting.size() / 2)) << "  max " << ms(selecting.last())
        << "\n";
    return 0;
}
