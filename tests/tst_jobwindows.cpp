#include "DocxBody.h"
#include "Fixtures.h"
#include "TestStudio.h"

#include "app/ui/WindowCatalogue.h"
#include "phases/ui/PhaseSheetWindow.h"
#include "registry/RegistryModel.h"
#include "shell/ui/WindowManager.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace {

// The program on "job-windows" with every window built, the registry shown.
struct Program : TestStudio
{
    Program() : TestStudio(QStringLiteral("job-windows")), windows(session)
    {
        WindowCatalogue::registerWindows(windows, session);
        windows.show(QStringLiteral("anagrafica"));
        dialogs.clear();
    }
    QWidget *window(const char *name) { return windows.window(QLatin1String(name)); }
    template <typename T> T *in(const char *window, const QString &name)
    {
        T *control = this->window(window)->findChild<T *>(name);
        if (!control)
            qFatal("no control %s in %s", qPrintable(name), window);
        return control;
    }
    void click(const char *window, const QString &name)
    {
        QTest::mouseClick(in<QAbstractButton>(window, name), Qt::LeftButton);
    }
    QByteArray file(const QString &name) const { return Fixtures::readBytes(dir->filePath(name)); }

    WindowManager windows;
};

} // namespace

class TestJobWindows : public QObject
{
    Q_OBJECT

private slots:
    void twoPhasesAreSavedFromTheJobCard()
    {
        Program p;
        p.click("anagrafica", QStringLiteral("Optionc_3")); // Rezev Uroze
        QVERIFY(p.in<QPushButton>("anagrafica", QStringLiteral("lavor"))->isEnabled());
        p.click("anagrafica", QStringLiteral("lavor"));
        QVERIFY(p.window("lavorative")->isVisible());
        // Like its menu entry, the guide button waits for the guide.
        for (const char *window : {"anagrafica", "lavorative", "acconti", "lettere"}) {
            QVERIFY(!p.in<QPushButton>(window, QStringLiteral("guidainlinea"))->isEnabled());
            QVERIFY(!p.window(window)->findChild<QAction *>(QStringLiteral("guida"))->isEnabled());
        }
        QCOMPARE(
            p.in<QGroupBox>("lavorative", QStringLiteral("Frame1"))->title(),
            QStringLiteral("Rezev Uroze: rilievo topografico - gestione delle fasi lavorative"));
        QComboBox *first = p.in<QComboBox>("lavorative", QStringLiteral("f1_1"));
        QCOMPARE(first->count(), 3);
        first->setCurrentIndex(0);
        p.click("lavorative", QStringLiteral("Check1_1"));
        QTest::keyClicks(p.in<QLineEdit>("lavorative", QStringLiteral("hlav_1")),
                         QStringLiteral("2"));
        QTest::keyClicks(p.in<QComboBox>("lavorative", QStringLiteral("f1_2")),
                         QStringLiteral("sopralluogo"));
        QTest::keyClicks(p.in<QLineEdit>("lavorative", QStringLiteral("notlav_2")),
                         QStringLiteral("con il cliente"));
        QTest::keyClicks(p.in<QLineEdit>("lavorative", QStringLiteral("hlav_2")),
                         QStringLiteral("3,5"));
        QCOMPARE(p.in<QLabel>("lavorative", QStringLiteral("htot"))->text(),
                 QStringLiteral("5,50"));
        QCOMPARE(p.in<QLineEdit>("lavorative", QStringLiteral("costh"))->text(),
                 QStringLiteral("40,00"));
        QCOMPARE(p.in<QLabel>("lavorative", QStringLiteral("rest"))->text(),
                 QStringLiteral("1.280,00"));
        p.window("lavorative")->findChild<QAction *>(QStringLiteral("Toolbar1_2"))->trigger();
        QVERIFY2(p.dialogs.shown().isEmpty(), qPrintable(p.dialogs.lastText()));
        const QList<QByteArray> lines =
            p.file(QStringLiteral("Gestrum-Rezev Uroze-schedaC 1fasi")).split('\n');
        QCOMPARE(lines.size(), 101);
        QCOMPARE(lines.at(0), QByteArray("1,\"rilievo\",\"\",\"2\",\"\"\r"));
        QCOMPARE(lines.at(1), QByteArray("\"\",\"sopralluogo\",\"con il cliente\",\"3,5\",\"\"\r"));
        QCOMPARE(lines.at(2), QByteArray("\"\",\"\",\"\",\"\",\"\"\r"));

        // The sheet opened again from the letter book's menu shows what was saved.
        p.click("lavorative", QStringLiteral("indietro"));
        p.click("anagrafica", QStringLiteral("modalit"));
        p.window("lettere")->findChild<QAction *>(QStringLiteral("fin3"))->trigger();
        QVERIFY(p.window("lavorative")->isVisible());
        QVERIFY(p.in<QCheckBox>("lavorative", QStringLiteral("Check1_1"))->isChecked());
        QCOMPARE(p.in<QComboBox>("lavorative", QStringLiteral("f1_2"))->currentText(),
                 QStringLiteral("sopralluogo"));
    }

    void aSupplierHasNoPhases()
    {
        Program p;
        p.click("anagrafica", QStringLiteral("Optionf_1"));
        p.click("anagrafica", QStringLiteral("lavor"));
        QCOMPARE(p.dialogs.texts(),
                 QStringList{QStringLiteral("Non sono previste fasi lavorative per i fornitori.")});
        QCOMPARE(p.dialogs.shown().first().icon, Dialogs::Icon::Exclamation);
        QVERIFY(!p.windows.isLoaded(QStringLiteral("lavorative")));
    }

    void aLetterIsStoredFromTheJobCard()
    {
        Program p;
        p.click("anagrafica", QStringLiteral("Optionc_3"));
        p.click("anagrafica", QStringLiteral("modalit"));
        QVERIFY(p.window("lettere")->isVisible());
        QCOMPARE(p.in<QGroupBox>("lettere", QStringLiteral("Frame2"))->title(),
                 QStringLiteral("Rezev Uroze: rilievo topografico - lettera n. 1"));
        const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(p.in<QLineEdit>("lettere", QStringLiteral("datlet"))->text(), today);
        QCOMPARE(p.in<QLabel>("lettere", QStringLiteral("passo"))->text(),
                 QStringLiteral("digitare il testo della lettera a destra"));
        QPlainTextEdit *text = p.in<QPlainTextEdit>("lettere", QStringLiteral("test"));
        QTest::keyClicks(text, QStringLiteral("Gentile cliente,"));
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClicks(text, QStringLiteral("come concordato."));
        QCOMPARE(p.in<QLabel>("lettere", QStringLiteral("passo"))->text(),
                 QStringLiteral("tutti i dati richiesti sono stati digitati: stampare e "
                                "archiviare"));
        p.click("lettere", QStringLiteral("salvalettera"));
        QVERIFY2(p.dialogs.shown().isEmpty(), qPrintable(p.dialogs.lastText()));
        QCOMPARE(p.file(QStringLiteral("Gestrum-Rezev Uroze-schedaC 1lettere")),
                 "\"" + today.toLatin1() +
                     "\",\"rilievo topografico\",\"Gentile cliente,\r\ncome concordato.\","
                     "\"Distinti saluti\",\"Studio Tecnico Rossi\"\r\n");
        QCOMPARE(p.in<QGroupBox>("lettere", QStringLiteral("Frame1"))->title(),
                 QStringLiteral("Rezev Uroze: rilievo topografico - lettera n. 1"));
        QCOMPARE(p.in<QPlainTextEdit>("lettere", QStringLiteral("test1"))->toPlainText(),
                 QStringLiteral("Gentile cliente,\ncome concordato."));
        QCOMPARE(p.in<QGroupBox>("lettere", QStringLiteral("Frame2"))->title(),
                 QStringLiteral("Rezev Uroze: rilievo topografico - lettera n. 2"));
        QCOMPARE(text->toPlainText(), QString());

        p.click("lettere", QStringLiteral("stampa1"));
        QCOMPARE(p.opener.opened().size(), 1);
        QCOMPARE(p.in<QLabel>("lettere", QStringLiteral("passo"))->text(),
                 QStringLiteral("ho visualizzato i dati su WORD"));

        // The print entries: the stored letter on the left, the one being
        // written (no text yet) on the right.
        QTest::keyClicks(text, QStringLiteral("Seconda lettera."));
        const QList<std::pair<const char *, bool>> entries = {
            {"stampas", true}, {"stampad", false}, {"Toolbar1_3", false}, {"Toolbar1_4", false}};
        for (const auto &[entry, left] : entries) {
            p.window("lettere")->findChild<QAction *>(QString::fromUtf8(entry))->trigger();
            const QString printed = DocxBody::ofFile(p.opener.opened().last()).texts().join(u'\n');
            QVERIFY2(printed.contains(QStringLiteral("come concordato.")) == left, entry);
            QVERIFY2(printed.contains(QStringLiteral("Seconda lettera.")) == !left, entry);
        }
        QCOMPARE(p.opener.opened().size(), 5);
    }

    void theLedgerRemindsByLetterAndPrints()
    {
        Program p;
        p.click("anagrafica", QStringLiteral("Optionc_3"));
        p.click("anagrafica", QStringLiteral("accont"));
        QTest::keyClicks(p.in<QLineEdit>("acconti", QStringLiteral("acc_1")),
                         QStringLiteral("500"));
        QPushButton *byLetter = p.in<QPushButton>("acconti", QStringLiteral("sollec_1"));
        QVERIFY(byLetter->isEnabled());
        QTest::mouseClick(byLetter, Qt::LeftButton);
        QVERIFY(p.window("lettere")->isVisible());
        QCOMPARE(p.in<QLineEdit>("lettere", QStringLiteral("ogget"))->text(),
                 QStringLiteral("sollecito di pagamento - rilievo topografico"));
        QVERIFY(p.in<QPlainTextEdit>("lettere", QStringLiteral("test"))
                    ->toPlainText()
                    .contains(QStringLiteral("totale di euro 500,00 e resta, pertanto, da pagare "
                                             "la somma a saldo di euro 1.000,00.")));
        QCOMPARE(p.in<QLineEdit>("lettere", QStringLiteral("datlet"))->text(),
                 QDate::currentDate().toString(QStringLiteral("dd/MM/yy")));

        p.click("acconti", QStringLiteral("sollec_2"));
        p.click("acconti", QStringLiteral("stampa"));
        p.window("acconti")->findChild<QAction *>(QStringLiteral("Toolbar1_4"))->trigger();
        QCOMPARE(p.opener.opened().size(), 3);
        QVERIFY(p.opener.opened().at(0).contains(QStringLiteral("sollecito Rezev Uroze")));
    }

    // Closing a window unloads it: what it showed and was not saved is gone.
    void closingAWindowUnloadsIt()
    {
        Program p;
        p.windows.show(QStringLiteral("datistudio"));
        QLineEdit *name = p.in<QLineEdit>("datistudio", QStringLiteral("nom"));
        name->clear();
        QTest::keyClicks(name, QStringLiteral("Studio mai salvato"));
        QCOMPARE(p.session.studio().nom, QStringLiteral("Studio mai salvato"));
        QVERIFY(p.window("datistudio")->close());
        QVERIFY(!p.windows.isLoaded(QStringLiteral("datistudio")));
        QCOMPARE(p.session.studio().nom, QStringLiteral("Studio Tecnico Rossi"));
        p.windows.show(QStringLiteral("datistudio"));
        QCOMPARE(p.in<QLineEdit>("datistudio", QStringLiteral("nom"))->text(),
                 QStringLiteral("Studio Tecnico Rossi"));

        p.click("anagrafica", QStringLiteral("Optionc_3"));
        p.click("anagrafica", QStringLiteral("lavor"));
        QTest::keyClicks(p.in<QLineEdit>("lavorative", QStringLiteral("costh")),
                         QStringLiteral("30"));
        p.in<QScrollBar>("lavorative", QStringLiteral("VScroll1"))->setValue(50);
        QVERIFY(p.window("lavorative")->close());
        QVERIFY(!p.windows.isLoaded(QStringLiteral("lavorative")));
        p.click("anagrafica", QStringLiteral("lavor"));
        QCOMPARE(p.in<QLineEdit>("lavorative", QStringLiteral("costh"))->text(), QString());
        QCOMPARE(p.in<QLabel>("lavorative", QStringLiteral("numf_1"))->text(), QStringLiteral("1"));
        QVERIFY(p.dialogs.shown().isEmpty());
    }

    // Without a job the registry refuses the letter book, and the reminder stops there.
    void theReminderStopsWhenTheRegistryRefuses()
    {
        Program p;
        p.click("anagrafica", QStringLiteral("Optionc_3"));
        p.click("anagrafica", QStringLiteral("accont"));
        p.session.registry().setJobField(RegistryModel::Lav, QString());
        p.click("acconti", QStringLiteral("sollec_1"));
        QCOMPARE(p.dialogs.texts(),
                 QStringList{QStringLiteral("Non esiste un lavoro richiesto: digitarne uno.")});
        QVERIFY(!p.windows.isLoaded(QStringLiteral("lettere")));
    }
};

QTEST_MAIN(TestJobWindows)
#include "tst_jobwindows.moc"
