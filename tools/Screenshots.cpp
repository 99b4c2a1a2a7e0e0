// Draws the main windows over a sample studio folder and saves them as PNG
// files, for the README: screenshots <data folder> <output folder>.
// Run by scripts/screenshots.sh under a virtual X screen.
#include "app/Session.h"
#include "app/ui/WindowCatalogue.h"
#include "docout/DocumentOpener.h"
#include "registry/RegistryModel.h"
#include "shell/Dialogs.h"
#include "shell/StartupValues.h"
#include "shell/WebBrowser.h"
#include "shell/ui/SplashWindow.h"
#include "shell/ui/WindowManager.h"
#include "shell/ui/WorkingWindow.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

namespace {

// Answers every question with Yes and shows no dialog.
class QuietDialogs : public Dialogs
{
public:
    void message(Icon, const QString &, const QString &) override {}
    Answer ask(Icon, const QString &, const QString &, Buttons, Answer) override
    {
        return Answer::Yes;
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

class NoBrowser : public WebBrowser
{
public:
    bool open(const QString &) override { return true; }
};

void save(QWidget *window, const QString &folder, const QString &name)
{
    QApplication::processEvents();
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    window->grab().save(file);
    QTextStream(stdout) << file << '\n';
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (argc != 3) {
        QTextStream(stderr) << "usage: gestrum_screenshots <data folder> <output folder>\n";
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    QuietDialogs dialogs;
    NoOpener opener;
    NoBrowser browser;
    Session session(QString::fromLocal8Bit(argv[1]), dialogs, opener, browser);
    WindowManager windows(session);
    WindowCatalogue::registerWindows(windows, session);

    SplashWindow splash(session.values());
    splash.show();
    save(&splash, output, QStringLiteral("splash"));
    splash.hide();

    windows.show(WindowId::Registry);
    session.registry().select(NameKind::Customer, 2);
    session.registry().setJobNumber(1);
    save(windows.window(WindowId::Registry), output, QStringLiteral("anagrafica"));

    auto *registry = static_cast<WorkingWindow *>(windows.window(WindowId::Registry));
    registry->trigger(FrameAction::Fin5);
    save(windows.window(WindowId::Ledger), output, QStringLiteral("acconti"));
    registry->trigger(FrameAction::Fin1);
    save(windows.window(WindowId::Studio), output, QStringLiteral("datistudio"));
    windows.show(WindowId::Maxims);
    save(windows.window(WindowId::Maxims), output, QStringLiteral("massime"));
    windows.show(WindowId::Templates);
    save(windows.window(WindowId::Templates), output, QStringLiteral("modelli"));
    return 0;
}
