#include "DocxBody.h"
#include "Fixtures.h"
#include "TestStudio.h"

#include "accounts/LedgerModel.h"
#include "accounts/ui/LedgerWindow.h"
#include "app/ui/WindowCatalogue.h"
#include "registry/ui/RegistryWindow.h"
#include "shell/ui/WindowManager.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>

namespace {

struct Program : TestStudio
{
    Program() : TestStudio(QStringLiteral("accounts-numbering")), windows(session)
    {
        WindowCatalogue::registerWindows(windows, session, {WindowId::Registry, WindowId::Ledger});
        windows.show(QStringLiteral("anagrafica"));
        dialogs.clear(); // the first run of the studio settings
        StudioSettings &studio = session.studio();
        studio.rag = QStringLiteral("ing.");
        studio.nom = QStringLiteral("Bianchi Mario");
        // The identity the electronic invoice needs; the rest of it is in
        // the fixture's companion files.
        studio.ind = QStringLiteral("via Nazionale 12");
        studio.cit = QStringLiteral("Pescara");
        studio.cod = QStringLiteral("BNCMRA68D21G482U");
        studio.piv = QStringLiteral("01234567897");
        studio.den = QStringLiteral("cassa di previdenza");
        studio.percassa = QStringLiteral("2");
        studio.periva = QStringLiteral("20");
        studio.perrit = QStringLiteral("20");
        studio.tipispesa = {QStringLiteral("plotter")};
    }
    QWidget *registry() { return windows.window(QStringLiteral("anagrafica")); }
    QWidget *ledger() { return windows.window(QStringLiteral("acconti")); }
    template <typename T> T *inRegistry(const QString &name)
    {
        return registry()->findChild<T *>(name);
    }
    template <typename T> T *inLedger(const QString &name)
    {
        return ledger()->findChild<T *>(name);
    }
    // Selects a name of the registry and opens the ledger of its job card 1.
    void openLedger(const QString &option)
    {
        QTest::mouseClick(inRegistry<QRadioButton>(option), Qt::LeftButton);
        QTest::mouseClick(inRegistry<QPushButton>(QStringLiteral("accont")), Qt::LeftButton);
    }

    WindowManager windows;
};

// The body text of a .docx outside tables, and the cells of its first table
// with their alignment ("right:" before the text of a right-aligned cell).
struct LedgerDocx
{
    QStringList paragraphs;
    QStringList cells;
};

LedgerDocx readDocx(const QString &path)
{
    const DocxBody docx = DocxBody::ofFile(path);
    LedgerDocx body{docx.texts(), {}};
    for (const DocxBody::Table &table : docx.tables)
        for (const auto &row : table.rows)
            for (const DocxBody::Cell &cell : row)
                body.cells.append(
                    (cell.alignment == u"right" ? QStringLiteral("right:") : QString()) +
                    cell.text);
    return body;
}

} // namespace

class TestLedgerWindow : public QObject
{
    Q_OBJECT

private slots:
    void aPaymentBecomesAnInvoice()
    {
        Program p;
        QVERIFY(p.registry()->findChild<QAction *>(QStringLiteral("fin5"))->isEnabled());
        p.openLedger(QStringLiteral("Optionc_2"));
        QVERIFY(p.ledger()->isVisible());
        QCOMPARE(p.inLedger<QGroupBox>(QStringLiteral("Frame1"))->title(),
                 QStringLiteral("Rezev Uroze: cliente - scheda lavoro n. 1 - entrate"));
        QCOMPARE(p.inLedger<QLineEdit>(QStringLiteral("acc_1"))->text(),
                 QStringLiteral("1.220,00"));
        QCOMPARE(p.inLedger<QLineEdit>(QStringLiteral("arr_1"))->text(), QStringLiteral("-1"));
        QCOMPARE(p.inLedger<QLineEdit>(QStringLiteral("onorario"))->text(),
                 QStringLiteral("1.500,00"));
        QCOMPARE(p.inLedger<QLineEdit>(QStringLiteral("notes"))->text(),
                 QStringLiteral("acconto, bonifico €"));
        QVERIFY(!p.inLedger<QPushButton>(QStringLiteral("fafatt_1"))->isEnabled());
        QComboBox *type = p.inLedger<QComboBox>(QStringLiteral("tiposp_1"));
        QCOMPARE(type->currentText(), QStringLiteral("copie"));
        QCOMPARE(type->count(), 17);

        QPushButton *invoice = p.inLedger<QPushButton>(QStringLiteral("fafatt_3"));
        QCOMPARE(invoice->toolTip(),
                 QStringLiteral("cliccare per calcolare gli importi della fattura, assegnare il "
                                "numero e visualizzarla riferita alla riga n. 3 e archiviare le "
                                "entrate"));
        QTest::keyClicks(p.inLedger<QLineEdit>(QStringLiteral("acc_3")), QStringLiteral("1220"));
        QTest::keyClicks(p.inLedger<QLineEdit>(QStringLiteral("datacc_3")),
                         QStringLiteral("15/03/07"));
        QCOMPARE(p.inLedger<QLineEdit>(QStringLiteral("e_1"))->text(), QStringLiteral("2.940,00"));
        QTest::mouseClick(invoice, Qt::LeftButton);

        QVERIFY2(p.dialogs.shown().isEmpty(), qPrintable(p.dialogs.lastText()));
        QCOMPARE(p.inLedger<QLineEdit>(QStringLiteral("nf_3"))->text(), QStringLiteral("3/07"));
        QCOMPARE(p.inLedger<QLineEdit>(QStringLiteral("impon_3"))->text(),
                 QStringLiteral("996,73"));
        QCOMPARE(p.inLedger<QLineEdit>(QStringLiteral("acc_3"))->text(),
                 QStringLiteral("1.220,00"));
        QVERIFY(!invoice->isEnabled());
        QCOMPARE(p.inLedger<QLabel>(QStringLiteral("passo"))->text(),
                 QStringLiteral("la fattura n.3/07 è stata archiviata"));
        const QByteArray stored = Fixtures::readBytes(
            p.dir->filePath(QStringLiteral("Gestrum-Rezev Uroze-schedaC 1entrate")));
        QCOMPARE(stored.split('\n').at(2),
                 QByteArray("\"1.220,00\",\"15/03/07\",\"3/07\",\"996,73\",\"0,00\",\"19,93\","
                            "\"203,33\",\"199,35\",\"\"\r"));

        const QString docx =
            p.dir->filePath(QStringLiteral("documenti/fattura 3-07 Rezev Uroze.docx"));
        QCOMPARE(p.opener.opened(), QStringList{docx});
        const LedgerDocx body = readDocx(docx);
        QVERIFY(body.paragraphs.contains(QStringLiteral("fattura n. 3/07")));
        QVERIFY(
            body.paragraphs.contains(QString(80, u' ') + QStringLiteral("data ") +
                                     QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
        QVERIFY(body.paragraphs.contains(QStringLiteral("Netto da pagare euro 1.020,65")));
        QCOMPARE(
            body.cells,
            (QStringList{"rilievo topografico", "right:euro", "a) imponibile" + QString(80, u' '),
                         "right:996,73", "b) spese", "right:0,00", "c) cassa di previdenza 2% su a",
                         "right:19,93", "d) iva 20% su a+c", "right:203,33", "e) ritenuta 20% su a",
                         "right:199,35", "totale fattura", "right:1.220,00"}));
    }

    void aWrongAmountDisablesSavingAndScrollingUntilCorrected()
    {
        Program p;
        p.openLedger(QStringLiteral("Optionc_2"));
        QLineEdit *amount = p.inLedger<QLineEdit>(QStringLiteral("acc_3"));
        QTest::keyClicks(amount, QStringLiteral("12a"));
        QCOMPARE(p.dialogs.texts().size(), 1);
        QVERIFY(!p.inLedger<QPushButton>(QStringLiteral("salvaentrate"))->isEnabled());
        QVERIFY(!p.inLedger<QScrollBar>(QStringLiteral("VScroll1"))->isEnabled());
        QVERIFY(p.inLedger<QPushButton>(QStringLiteral("salvauscite"))->isEnabled());
        QVERIFY(!amount->styleSheet().isEmpty());
        QTest::keyClick(amount, Qt::Key_Backspace);
        QVERIFY(p.inLedger<QPushButton>(QStringLiteral("salvaentrate"))->isEnabled());
        QVERIFY(p.inLedger<QScrollBar>(QStringLiteral("VScroll1"))->isEnabled());
        QVERIFY(amount->styleSheet().isEmpty());
    }

    void aSuppliersIncomeIsNotApplicable()
    {
        Program p;
        p.openLedger(QStringLiteral("Optionf_1"));
        QGroupBox *income = p.inLedger<QGroupBox>(QStringLiteral("Frame1"));
        QVERIFY(!income->isEnabled());
        QCOMPARE(income->title(), QStringLiteral("dati non applicabili"));
        QCOMPARE(p.inLedger<QGroupBox>(QStringLiteral("Frame2"))->title(),
                 QStringLiteral("Tipografia Neri: fornitore - scheda lavoro n. 1 - uscite"));
        QCOMPARE(p.inLedger<QLineEdit>(QStringLiteral("sp_1"))->text(), QStringLiteral("122,00"));
        QVERIFY(p.inLedger<QLineEdit>(QStringLiteral("acc_1"))->text().isEmpty());
    }

    void theFrameReachesTheRegistryAndBack()
    {
        Program p;
        p.openLedger(QStringLiteral("Optionc_2"));
        auto *ledger = qobject_cast<LedgerWindow *>(p.ledger());
        QCOMPARE(ledger->findChild<QToolBar *>()->actions().at(9)->toolTip(),
                 QStringLiteral("visualizza finestra 'Entrate e uscite'"));
        QCOMPARE(ledger->exitButton()->objectName(), QStringLiteral("cmdesci"));
        QCOMPARE(ledger->findChild<QAction *>(QStringLiteral("stampare"))->text(),
                 QStringLiteral("S&tampa dati finestra"));
        ledger->trigger(FrameAction::AiutoButton);
        QCOMPARE(p.dialogs.lastText().split(u'\n').size(), 5);

        // Toolbar position 23 clears, 22 checks.
        ledger->findChild<QAction *>(QStringLiteral("Toolbar1_23"))->trigger();
        QVERIFY(p.inLedger<QLineEdit>(QStringLiteral("acc_1"))->text().isEmpty());
        ledger->findChild<QAction *>(QStringLiteral("Toolbar1_22"))->trigger();
        QCOMPARE(p.dialogs.lastText(),
                 QStringLiteral("Immettere almeno un importo per le entrate."));

        QTest::mouseClick(p.inLedger<QPushButton>(QStringLiteral("Command5")), Qt::LeftButton);
        QVERIFY(p.registry()->isVisible());
        // Toolbar position 10 of the registry fills the ledger again from its job card.
        p.registry()->findChild<QAction *>(QStringLiteral("Toolbar1_10"))->trigger();
        QCOMPARE(p.inLedger<QLineEdit>(QStringLiteral("acc_1"))->text(),
                 QStringLiteral("1.220,00"));
    }
};

QTEST_MAIN(TestLedgerWindow)
#include "tst_ledgerwindow.moc"
