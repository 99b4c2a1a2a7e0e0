#include "Fixtures.h"
#include "TestStudio.h"

#include "app/ui/WindowCatalogue.h"
#include "registry/RegistryModel.h"
#include "registry/ui/RegistryWindow.h"
#include "settings/ui/StudioSettingsWindow.h"
#include "shell/SilentMusicPlayer.h"
#include "shell/ui/ApplicationShell.h"
#include "shell/ui/SplashWindow.h"
#include "shell/ui/WindowManager.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The program on a copy of "accounts-numbering" with the studio settings of
// "settings-full" beside it.
struct Program : TestStudio
{
    Program()
        : TestStudio(QStringLiteral("accounts-numbering")), windows(session),
          shell(session, windows, music)
    {
        QFile::copy(QStringLiteral(GESTRUM_FIXTURES "/settings-full/Gestrum-studio"),
                    dir->filePath(QStringLiteral("Gestrum-studio")));
        WindowCatalogue::registerWindows(windows, session, {WindowId::Registry, WindowId::Studio});
        shell.start();
        emit shell.splash()->clicked();
    }
    QWidget *window(const char *name) { return windows.window(QLatin1String(name)); }
    template <typename T> T *in(QWidget *window, const QString &name)
    {
        T *child = window->findChild<T *>(name);
        if (!child)
            qFatal("no %s", qPrintable(name));
        return child;
    }
    void type(QWidget *window, const QString &name, const QString &text)
    {
        QLineEdit *edit = in<QLineEdit>(window, name);
        // Erased as the user does, so that the edit is reported.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    void choose(QWidget *window, const QString &name, int index)
    {
        QComboBox *list = in<QComboBox>(window, name);
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    QByteArray file(const QString &name) const { return Fixtures::readBytes(dir->filePath(name)); }

    SilentMusicPlayer music;
    WindowManager windows;
    ApplicationShell shell;
};

} // namespace

class TestEInvoiceWindows : public QObject
{
    Q_OBJECT

private slots:
    void theContactCardShowsAndSavesTheCustomersData()
    {
        Program p;
        QWidget *registry = p.window("anagrafica");
        p.session.registry().select(NameKind::Customer, 2);
        QCOMPARE(p.in<QLineEdit>(registry, "coddest")->text(), QStringLiteral("ABC1234"));
        QCOMPARE(p.in<QLineEdit>(registry, "cap")->text(), QStringLiteral("06012"));
        QCOMPARE(p.in<QLineEdit>(registry, "prov")->text(), QStringLiteral("PG"));
        QCOMPARE(p.in<QComboBox>(registry, "tipocliente")->currentText(),
                 QStringLiteral("impresa"));

        p.choose(registry, QStringLiteral("tipocliente"), 1);
        p.type(registry, QStringLiteral("coddest"), QString());
        p.type(registry, QStringLiteral("pec"), QStringLiteral("rezev@pec.it"));
        QTest::mouseClick(p.in<QPushButton>(registry, "modifiche"), Qt::LeftButton);
        QCOMPARE(p.file(QStringLiteral("Gestrum-Rezev Uroze-datife")),
                 QByteArray("\"consumatore\",\"\",\"rezev@pec.it\",\"06012\",\"PG\"\r\n"));
    }

    void theStudioWindowShowsAndSavesTheStudiosData()
    {
        Program p;
        p.in<QAction>(p.window("anagrafica"), QStringLiteral("fin1"))->trigger();
        QWidget *studio = p.window("datistudio");
        QCOMPARE(p.in<QComboBox>(studio, "regime")->currentText(),
                 QStringLiteral("RF01 ordinario"));
        QCOMPARE(p.in<QComboBox>(studio, "tipocassa")->currentText(),
                 QStringLiteral("TC04 Inarcassa"));
        QCOMPARE(p.in<QComboBox>(studio, "forma")->currentText(), QStringLiteral("individuale"));
        QCOMPARE(p.in<QLineEdit>(studio, "cap")->text(), QStringLiteral("65121"));

        p.choose(studio, QStringLiteral("regime"), 1);    // RF19
        p.choose(studio, QStringLiteral("tipocassa"), 1); // TC03
        p.choose(studio, QStringLiteral("forma"), 2);     // società
        p.type(studio, QStringLiteral("cap"), QStringLiteral("06012"));
        p.type(studio, QStringLiteral("prov"), QStringLiteral("PG"));
        p.in<QAction>(studio, QStringLiteral("Toolbar1_2"))->trigger();
        QCOMPARE(p.file(QStringLiteral("Gestrum-studio-datife")),
                 QByteArray("\"RF19\",\"06012\",\"PG\",\"TC03\",\"societa\",\"MP05\"\r\n"));
    }
};

QTEST_MAIN(TestEInvoiceWindows)
#include "tst_einvoicewindows.moc"
