#include "TestStudio.h"

#include "app/ui/WindowCatalogue.h"
#include "archive/ArchiveFolderCheck.h"
#include "archive/ui/ArchiveWindow.h"
#include "invoices/ui/InvoiceRegisterWindow.h"
#include "shell/ui/WindowManager.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

struct Program : TestStudio
{
    Program() : TestStudio(QStringLiteral("accounts-numbering")), windows(session)
    {
        WindowCatalogue::registerWindows(
            windows, session, {WindowId::Registry, WindowId::Invoices, WindowId::Archive});
        windows.show(QStringLiteral("anagrafica"));
        dialogs.clear();
    }
    QWidget *window(const QString &name) { return windows.window(name); }
    template <typename T> T *in(const QString &window, const QString &name)
    {
        T *found = this->window(window)->findChild<T *>(name);
        if (!found)
            qFatal("no %s in %s", qPrintable(name), qPrintable(window));
        return found;
    }
    QString text(const QString &window, const QString &name)
    {
        return in<QLabel>(window, name)->text();
    }
    WindowManager windows;
};

} // namespace

class TestRegisterWindows : public QObject
{
    Q_OBJECT

private slots:
    void registersShowTheRowsOfAYear()
    {
        Program p;
        // Toolbar position 11 of the registry.
        p.in<QAction>(QStringLiteral("anagrafica"), QStringLiteral("Toolbar1_11"))->trigger();
        QWidget *registers = p.window(QStringLiteral("fatture"));
        QVERIFY(registers && registers->isVisible());
        const QString year = QString::number(QDate::currentDate().year());
        QCOMPARE(p.in<QGroupBox>("fatture", "Frame1")->title(),
                 QStringLiteral("fatture emesse nell'anno ") + year);
        auto *scrolla1 = p.in<QScrollBar>("fatture", "scrolla1");
        QCOMPARE(scrolla1->value(), QDate::currentDate().year());
        QCOMPARE(scrolla1->maximum(), QDate::currentDate().year() + 10);

        scrolla1->setValue(2007);
        p.in<QScrollBar>("fatture", "scrolla2")->setValue(2007);
        QCOMPARE(p.text("fatture", "nf_1"), QStringLiteral("1"));
        QCOMPARE(p.text("fatture", "cl_1"), QStringLiteral("Rezev Uroze"));
        QCOMPARE(p.text("fatture", "nufat_2"), QStringLiteral("2/07"));
        QCOMPARE(p.text("fatture", "arr_1"), QStringLiteral("1"));
        QCOMPARE(p.text("fatture", "nf_3"), QStringLiteral("3"));
        QCOMPARE(p.text("fatture", "cl_3"), QString());
        QCOMPARE(p.text("fatture", "arr_3"), QString());
        QCOMPARE(p.in<QLineEdit>("fatture", "t_1")->text(), QStringLiteral("2.444,00"));
        QCOMPARE(p.text("fatture", "fo_1"), QStringLiteral("Tipografia Neri"));
        QCOMPARE(p.in<QLabel>("fatture", "datas_1")->toolTip(), QStringLiteral("FT 7"));
        QCOMPARE(p.in<QLineEdit>("fatture", "s_4")->text(), QStringLiteral("22,00"));
        QCOMPARE(p.in<QLineEdit>("fatture", "sald")->text(), QStringLiteral("-385,33"));
        QCOMPARE(p.text("fatture", "lbIVA"), QStringLiteral("Iva a debito euro"));

        p.in<QScrollBar>("fatture", "VScroll1")->setValue(2);
        QCOMPARE(p.text("fatture", "nf_1"), QStringLiteral("2"));
        QCOMPARE(p.text("fatture", "nufat_1"), QStringLiteral("2/07"));
        QCOMPARE(p.in<QLineEdit>("fatture", "t_1")->text(), QStringLiteral("2.444,00"));

        QCOMPARE(p.in<QPushButton>("fatture", "aiuto")->toolTip(),
                 QStringLiteral("cliccare per visualizzare gli aiuti in linea"));
        QCOMPARE(p.in<QPushButton>("fatture", "Command5")->text(), QStringLiteral("A&nagrafica"));
        QCOMPARE(p.in<QPushButton>("fatture", "cmdesci")->text(), QStringLiteral("US&CITA"));
        QCOMPARE(p.in<QLabel>("fatture", "passo")->text(),
                 QStringLiteral("finestra di sola lettura: leggere i dati e stamparli, oppure "
                                "tornare alla finestra Anagrafica"));

        // Its own entry asks for its guide.
        static_cast<WorkingWindow *>(registers)->trigger(FrameAction::Fin6);
        QCOMPARE(
            p.dialogs.lastText(),
            QStringLiteral("E' questa la finestra 'Fatture': si vuole la guida della finestra?"));
    }

    void archiveFromTheRegistryAndSorted()
    {
        Program p;
        QTest::mouseClick(p.in<QPushButton>("anagrafica", "cartel"), Qt::LeftButton);
        QWidget *archive = p.window(QStringLiteral("archivio"));
        QVERIFY(archive && archive->isVisible());
        auto *scrolla1 = p.in<QScrollBar>("archivio", "scrolla1");
        QCOMPARE(scrolla1->value(), QDate::currentDate().year());
        scrolla1->setValue(2007);
        QCOMPARE(p.in<QGroupBox>("archivio", "Frame1")->title(),
                 QStringLiteral("archivio schede dell'anno 2007"));
        QCOMPARE(p.text("archivio", "cl_1"), QStringLiteral("Bianchi Anna"));
        QCOMPARE(p.text("archivio", "la_2"), QStringLiteral("rilievo topografico"));
        QCOMPARE(p.text("archivio", "cf_6"), QStringLiteral("F"));
        QCOMPARE(p.text("archivio", "car_1"), QStringLiteral("12"));
        QCOMPARE(p.text("archivio", "nf_10"), QStringLiteral("10"));
        QCOMPARE(p.text("archivio", "cl_10"), QString());
        QCOMPARE(p.text("archivio", "r_3"), QStringLiteral("5.200,00"));
        QCOMPARE(p.text("archivio", "commento"),
                 QStringLiteral("dati archiviati relativi a tutto l'anno 2007"));

        QTest::mouseClick(p.in<QPushButton>("archivio", "ordine_6"), Qt::LeftButton);
        QCOMPARE(p.text("archivio", "onor_1"), QStringLiteral("2000,00"));
        QVERIFY(p.in<QPushButton>("archivio", "ordine_6")->styleSheet().contains("#00ffff"));
        QVERIFY(p.in<QPushButton>("archivio", "ordine_1")->styleSheet().contains("#ffff00"));

        QCOMPARE(p.in<QPushButton>("archivio", "aiuto")->toolTip(),
                 QStringLiteral("cliccare per visualizzare l'aiuto in linea"));
        QCOMPARE(p.in<QPushButton>("archivio", "anagr")->toolTip(),
                 QStringLiteral("cliccare per visualizzare la finestra Anagrafica"));

        p.in<QAction>("archivio", "cancella")->trigger();
        QCOMPARE(p.text("archivio", "cl_1"), QString());
        QCOMPARE(p.text("archivio", "nf_1"), QStringLiteral("1"));
    }

    void folderCheckFromTheRegistry()
    {
        Program p;
        auto *ccar = p.in<QPushButton>("anagrafica", "ccar");
        QVERIFY(ccar->isEnabled());
        QTest::mouseClick(ccar, Qt::LeftButton);
        QCOMPARE(p.dialogs.lastText(),
                 ArchiveFolderCheck::message(QDate::currentDate().year(), QString()));
    }
};

QTEST_MAIN(TestRegisterWindows)
#include "tst_registerwindows.moc"
