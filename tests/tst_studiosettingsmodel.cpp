#include "Fixtures.h"
#include "TestStudio.h"

#include "settings/StudioSettingsModel.h"
#include "store/DataFolder.h"
#include "store/FileNames.h"
#include "store/StudioFile.h"
#include "store/WebAddressFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

using Model = StudioSettingsModel;
using List = StudioSettingsModel::List;

const QString noStoredData = QStringLiteral(
    "Non esistono dati archiviati dello studio: procedere con la digitazione e l'archiviazione.");
const QString helpTitle = QStringLiteral("Gestrum: aiuto in linea");
const QString checkTitle = QStringLiteral("Gestrum: controllo dati immessi nella finestra attiva");

// The first record of a settings file with the identity of the fixture
// studio and the given percentages and counts.
QByteArray firstRecord(const QByteArray &tail)
{
    return "\"ing.\",\"Mario Bianchi\",\"via Roma "
           "10\",\"Pescara\",\"Abruzzo\",\"BNCMRA70A01G482X\","
           "\"01234567890\",\"085 123456\",\"\",\"studio@bianchi.it\",\"\",\"\",\"Inarcassa\"," +
           tail + "\r\n";
}

struct Studio : TestStudio
{
    explicit Studio(const QString &fixture = QString()) : TestStudio(fixture), model(session)
    {
        model.load();
    }
    QString settingsFile() const { return dir->filePath(FileNames::studio()); }
    StudioReading saved() const { return StudioFile::read(session.dataFolder()); }
    QStringList rowTexts(List which) const
    {
        QStringList texts;
        for (const PresetRow &row : model.list(which).rows())
            texts.append(QString::number(row.number) + u':' + row.text);
        return texts;
    }
    Model model;
};

} // namespace

class TestStudioSettingsModel : public QObject
{
    Q_OBJECT

private slots:
    void firstRunSaysOnceThatThereIsNoStoredData()
    {
        Studio s;
        QCOMPARE(s.dialogs.texts(), QStringList{noStoredData});
        QCOMPARE(s.dialogs.shown().first().icon, Dialogs::Icon::Critical);
        QCOMPARE(s.dialogs.shown().first().title, helpTitle);
        QCOMPARE(s.model.field(Model::P1), QStringLiteral("2"));
        QCOMPARE(s.model.field(Model::P2), QStringLiteral("20"));
        QCOMPARE(s.model.field(Model::P3), QStringLiteral("20"));
        QCOMPARE(s.model.field(Model::Den), QString());
        // Invoices have no percentages until the settings are saved and read.
        QCOMPARE(s.session.studio(), StudioSettings());
        QCOMPARE(s.model.stepHint(), QStringLiteral("digitare i dati essenziali dello studio nei "
                                                    "campi indicati con giallo intenso"));
    }

    void readsTheFileIntoTheFieldsTheListsAndTheSettingsInEffect()
    {
        Studio s(QStringLiteral("settings-full"));
        QVERIFY(s.dialogs.shown().isEmpty());
        QCOMPARE(s.model.field(Model::Cit), QStringLiteral("Città di Castello"));
        QCOMPARE(s.model.field(Model::Altr), QStringLiteral("albo ingegneri di Perugia n. 1234"));
        QCOMPARE(s.model.field(Model::P1), QStringLiteral("4"));
        QCOMPARE(s.rowTexts(List::Phases), (QStringList{"1:rilievo", "2:progetto preliminare",
                                                        "3:direzione lavori", "4:", "5:"}));
        QCOMPARE(s.model.list(List::ExpenseTypes).count(), 2);

        const StudioSettings &inEffect = s.session.studio();
        QCOMPARE(inEffect, s.saved().settings);
        QCOMPARE(inEffect.percassa, QStringLiteral("4"));
        QCOMPARE(inEffect.fasi.size(), 3);
    }

    // Whatever was read before the failure stays in effect; the fields keep
    // what they showed.
    void aFailedReadingKeepsTheFieldsAndWhatWasReadBeforeIt_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<QString>("percassa");
        QTest::addColumn<QStringList>("fasi");
        QTest::addColumn<QStringList>("tipispesa");

        const QStringList phases = {"rilievo", "progetto preliminare", "direzione lavori"};
        const QStringList types = {"copie eliografiche", "diritti di segreteria"};
        QTest::newRow("missing file") << QByteArray() << "4" << phases << types;
        QTest::newRow("first record cut short")
            << firstRecord("\"5\",\"21\"") << "5" << phases << types;
        QTest::newRow("fewer phases than counted")
            << firstRecord("\"5\",\"21\",\"18\",3,0") + "\"sopralluogo\"\r\n\"perizia\"\r\n"
            << "5" << QStringList{"sopralluogo", "perizia", "direzione lavori"} << types;
        QTest::newRow("fewer expense types than counted")
            << firstRecord("\"5\",\"21\",\"18\",1,2") + "\"perizia\"\r\n\"bolli\"\r\n"
            << "5" << QStringList{"perizia", "progetto preliminare", "direzione lavori"}
            << QStringList{"bolli", "diritti di segreteria"};
        QTest::newRow("more than 50 phases")
            << firstRecord("\"5\",\"21\",\"18\",51,0") << "5" << phases << types;
    }

    void aFailedReadingKeepsTheFieldsAndWhatWasReadBeforeIt()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, percassa);
        QFETCH(QStringList, fasi);
        QFETCH(QStringList, tipispesa);

        Studio s(QStringLiteral("settings-full"));
        QFile::remove(s.settingsFile());
        if (!content.isEmpty())
            Fixtures::writeBytes(s.settingsFile(), content);
        const StudioSettings fieldsBefore = s.model.shown();

        s.model.readFile();

        QCOMPARE(s.dialogs.texts(), QStringList{noStoredData});
        QCOMPARE(s.session.studio().percassa, percassa);
        QCOMPARE(s.session.studio().fasi, fasi);
        QCOMPARE(s.session.studio().tipispesa, tipispesa);
        const StudioSettings fieldsAfter = s.model.shown();
        QCOMPARE(fieldsAfter.nom, fieldsBefore.nom);
        QCOMPARE(fieldsAfter.percassa, fieldsBefore.percassa);
        QCOMPARE(s.session.studio().nom, QStringLiteral("Studio Tecnico Rossi"));
        // The rows show the lists in effect.
        QCOMPARE(s.model.list(List::Phases).rows()[0].text, fasi.first());
    }

    void percentagesTakeEffectOnlyWhenTheFileIsRead()
    {
        Studio s(QStringLiteral("settings-full"));
        s.model.setField(Model::P2, QStringLiteral("21"));
        s.model.setField(Model::Nom, QStringLiteral("Studio Rossi & Neri"));
        // The identity is read from the window as typed.
        QCOMPARE(s.session.studio().nom, QStringLiteral("Studio Rossi & Neri"));
        QVERIFY(s.model.save());
        QCOMPARE(s.session.studio().periva, QStringLiteral("20"));
        s.model.readFile();
        QCOMPARE(s.session.studio().periva, QStringLiteral("21"));
        QVERIFY(s.dialogs.shown().isEmpty());
    }

    void savingClosesTheGapsOfBothListsSoNoEntryIsLost()
    {
        Studio s(QStringLiteral("settings-full"));
        s.model.setRowText(List::Phases, 2, QString());
        s.model.setScrollPosition(List::ExpenseTypes, 5);
        s.model.setRowText(List::ExpenseTypes, 2, QStringLiteral("bolli"));
        QCOMPARE(s.model.list(List::ExpenseTypes).entry(6), QStringLiteral("bolli"));

        QVERIFY(s.model.save());

        const StudioReading saved = s.saved();
        QVERIFY(saved.complete);
        QCOMPARE(saved.settings.fasi, (QStringList{"rilievo", "direzione lavori"}));
        QCOMPARE(saved.settings.tipispesa,
                 (QStringList{"copie eliografiche", "diritti di segreteria", "bolli"}));
        QCOMPARE(s.model.list(List::Phases).entry(2), QStringLiteral("direzione lavori"));
        QCOMPARE(s.model.list(List::Phases).entry(3), QString());
        QCOMPARE(s.session.studio().fasi, saved.settings.fasi);
        QCOMPARE(s.rowTexts(List::ExpenseTypes), (QStringList{"5:", "6:", "7:", "8:", "9:"}));
    }

    void theStudiosWebAddressesAreSavedBesideTheSettings()
    {
        Studio s(QStringLiteral("settings-full"));
        const QByteArray settingsBefore = [&] {
            QFile file(s.settingsFile());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QCOMPARE(s.model.webAddress(QStringLiteral("leggi")),
                 QStringLiteral("https://www.normattiva.it/"));
        s.model.setWebAddress(QStringLiteral("leggi"), QStringLiteral(" https://example.org/l "));
        s.model.setWebAddress(QStringLiteral("forum"), QStringLiteral("https://example.org/f"));
        // Given back to the program: empty, or the program's own address.
        s.model.setWebAddress(QStringLiteral("forum"), QString());
        s.model.setWebAddress(QStringLiteral("software"),
                              QStringLiteral("https://www.freecad.org/"));
        QVERIFY(s.model.save());
        QCOMPARE(WebAddressFile::read(s.session.dataFolder()),
                 (QMap<QString, QString>{{"leggi", "https://example.org/l"}}));
        QFile file(s.settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), settingsBefore);

        // Read back with the settings; clearing gives every page back.
        Studio again;
        QVERIFY(WebAddressFile::write(again.session.dataFolder(),
                                      {{"consulenze", "https://example.org/c"}}));
        again.model.readFile();
        QCOMPARE(again.model.webAddress(QStringLiteral("consulenze")),
                 QStringLiteral("https://example.org/c"));
        again.model.clear();
        QCOMPARE(again.model.webAddress(QStringLiteral("consulenze")),
                 QStringLiteral("https://www.agenziaentrate.gov.it/"));
    }

    void savingAndProceedingNeedTheCheckToPass_data()
    {
        QTest::addColumn<int>("emptied"); // a field, or -1 for the phases
        QTest::addColumn<QString>("message");
        const QString identity = QStringLiteral(
            "Digitare i dati essenziali dello studio nei campi indicati con giallo intenso.");
        const QString general = QStringLiteral("Digitare i dati per le impostazioni generali.");
        QTest::newRow("ragione sociale") << int(Model::Rag) << identity;
        QTest::newRow("partita iva") << int(Model::Piv) << identity;
        QTest::newRow("cassa") << int(Model::Den) << general;
        QTest::newRow("ritenuta") << int(Model::P3) << general;
        QTest::newRow("no phase") << -1
                                  << QStringLiteral("Digitare le fasi lavorative di riferimento "
                                                    "per tutti i lavori dello studio.");
    }

    void savingAndProceedingNeedTheCheckToPass()
    {
        QFETCH(int, emptied);
        QFETCH(QString, message);
        Studio s(QStringLiteral("settings-full"));
        // Optional fields may stay empty.
        s.model.setField(Model::Tel, QString());
        s.model.setField(Model::Altr, QString());
        if (emptied >= 0)
            s.model.setField(Model::Field(emptied), QString());
        else
            for (int row = 1; row <= 3; ++row)
                s.model.setRowText(List::Phases, row, QString());
        const QByteArray stored = Fixtures::readBytes(s.settingsFile());

        QVERIFY(!s.model.save());
        QCOMPARE(s.dialogs.texts(), QStringList{message});
        QCOMPARE(s.dialogs.shown().last().icon, Dialogs::Icon::Critical);
        QCOMPARE(s.dialogs.shown().last().title, helpTitle);
        QCOMPARE(Fixtures::readBytes(s.settingsFile()), stored);

        s.dialogs.clear();
        QVERIFY(!s.model.proceed());
        QCOMPARE(s.dialogs.texts(),
                 (QStringList{message, "Attenzione: digitare tutti i dati richiesti per "
                                       "procedere correttamente."}));
    }

    // Saving refuses, naming it, what the settings file cannot hold or
    // invoices cannot use, and writes nothing: a percentage outside 0 to 100
    // (read by its leading number), which the user's check refuses too, and
    // a character outside the file's character set ("Studio Łukasz Dvořák"
    // would be stored, and printed on every letterhead, as "Studio ?ukasz
    // Dvo?ák").
    void savingRefusesWhatTheSettingsCannotHold_data()
    {
        QTest::addColumn<int>("field"); // a field, or -1 for the second phase
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: saved
        QTest::addColumn<bool>("checked");    // the user's check refuses it too
        const QString vat = QStringLiteral(
            "Correggere la percentuale IVA: digitare un numero compreso tra 0 e 100.");
        QTest::newRow("VAT -100") << int(Model::P2) << "-100" << vat << true;
        QTest::newRow("VAT 101") << int(Model::P2) << "101" << vat << true;
        QTest::newRow("VAT 100") << int(Model::P2) << "100" << QString() << false;
        QTest::newRow("fund 0") << int(Model::P1) << "0" << QString() << false;
        QTest::newRow("fund -0,5")
            << int(Model::P1) << "-0,5"
            << "Correggere la percentuale alla cassa nazionale: digitare un numero compreso tra "
               "0 e 100."
            << true;
        QTest::newRow("withholding 250")
            << int(Model::P3) << "250"
            << "Correggere la percentuale ritenuta d'acconto: digitare un numero compreso tra 0 e "
               "100."
            << true;
        const QString tail = QStringLiteral(
            "\", che non può essere archiviato: sostituirlo o toglierlo e archiviare di nuovo.");
        QTest::newRow("studio name")
            << int(Model::Rag) << "Studio Łukasz Dvořák"
            << "Il campo \"ragione sociale\" contiene il carattere \"Ł" + tail << false;
        QTest::newRow("fund name")
            << int(Model::Den) << "Inarcassa ✓"
            << "Il campo \"denominazione cassa nazionale\" contiene il carattere \"✓" + tail
            << false;
        QTest::newRow("phase") << -1 << "rilievo 📐"
                               << "Il campo \"fase lavorativa n. 2\" contiene il carattere \"📐" +
                                      tail
                               << false;
    }

    void savingRefusesWhatTheSettingsCannotHold()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(bool, checked);
        Studio s(QStringLiteral("settings-full"));
        const QByteArray stored = Fixtures::readBytes(s.settingsFile());
        if (field >= 0)
            s.model.setField(Model::Field(field), typed);
        else
            s.model.setRowText(List::Phases, 2, typed);

        QCOMPARE(s.model.save(), message.isEmpty());
        QCOMPARE(s.dialogs.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (message.isEmpty())
            return;
        QCOMPARE(s.dialogs.shown().last().icon, Dialogs::Icon::Critical);
        QCOMPARE(Fixtures::readBytes(s.settingsFile()), stored);
        s.dialogs.clear();
        s.model.check();
        QCOMPARE(s.dialogs.lastText() == message, checked);
    }

    // A settings file written by hand may hold any percentage: one outside
    // 0 to 100 (a VAT of -100 would divide by zero) counts as 0 until it is
    // corrected, and the window says so.
    void aStoredPercentageOutsideZeroToHundredCountsAsZero()
    {
        Studio s(QStringLiteral("settings-full"));
        Fixtures::writeBytes(s.settingsFile(),
                             firstRecord("\"4\",\"-100\",\"20\",1,0") + "\"rilievo\"\r\n");
        s.model.readFile();
        QVERIFY(s.dialogs.shown().isEmpty());
        QCOMPARE(s.session.studio().percassa, QStringLiteral("4"));
        QCOMPARE(s.session.studio().periva, QStringLiteral("0"));
        QCOMPARE(s.session.studio().perrit, QStringLiteral("20"));
        QCOMPARE(s.model.field(Model::P2), QStringLiteral("-100"));
        QCOMPARE(s.model.stepHint(),
                 QStringLiteral("la percentuale IVA archiviata non è compresa tra 0 e 100: vale 0 "
                                "finché non viene corretta e archiviata"));
    }

    void theUsersCheckAlsoRemarksOnMissingExpenseTypes()
    {
        Studio s(QStringLiteral("settings-full"));
        s.model.check();
        QCOMPARE(s.dialogs.lastText(), QStringLiteral("I dati sono stati immessi correttamente"));

        s.model.setRowText(List::ExpenseTypes, 1, QString());
        s.model.setRowText(List::ExpenseTypes, 2, QString());
        s.dialogs.clear();
        s.model.check();
        QCOMPARE(s.dialogs.texts(),
                 QStringList{"Non hai digitato le spese tipiche per i lavori dello studio: "
                             "saranno usate le voci preimpostate."});
        QCOMPARE(s.dialogs.shown().last().icon, Dialogs::Icon::Information);
        QCOMPARE(s.dialogs.shown().last().title, checkTitle);

        // Saving and proceeding accept it silently.
        s.dialogs.clear();
        QVERIFY(s.model.save());
        QVERIFY(s.model.proceed());
        QVERIFY(s.dialogs.shown().isEmpty());
        QVERIFY(Fixtures::readBytes(s.settingsFile()).contains("\"20\",\"20\",3,0\r\n"));
    }

    void aFailedWriteIsTold()
    {
        Studio s(QStringLiteral("settings-full"));
        QFile::remove(s.settingsFile());
        QVERIFY(QDir(s.dir->path()).mkdir(FileNames::studio()));
        QVERIFY(!s.model.save());
        QCOMPARE(s.dialogs.shown().size(), 1);
        QCOMPARE(s.dialogs.shown().last().icon, Dialogs::Icon::Critical);
        QVERIFY(s.dialogs.lastText().startsWith(
            QStringLiteral("Non è stato possibile archiviare i dati dello studio")));
    }

    void eachListScrollsOnItsOwn()
    {
        Studio s(QStringLiteral("settings-full"));
        s.model.setScrollPosition(List::Phases, 10);
        s.model.setRowText(List::ExpenseTypes, 3, QStringLiteral("bolli"));
        QCOMPARE(s.model.list(List::ExpenseTypes).entry(3), QStringLiteral("bolli"));
        QCOMPARE(s.model.list(List::Phases).entry(12), QString());
        QCOMPARE(s.model.list(List::ExpenseTypes).count(), 3);
        QCOMPARE(s.session.studio().tipispesa.last(), QStringLiteral("bolli"));

        s.model.setScrollPosition(List::Phases, 60);
        QCOMPARE(s.rowTexts(List::Phases).last(), QStringLiteral("50:"));
        s.model.setScrollPosition(List::Phases, 0);
        QCOMPARE(s.model.list(List::Phases).scrollPosition(), 1);
    }

    void clearingEmptiesTheWindowButNotThePercentagesInEffect()
    {
        Studio s(QStringLiteral("settings-full"));
        s.model.setScrollPosition(List::Phases, 20);
        s.model.setRowText(List::Phases, 1, QStringLiteral("voce isolata"));
        const QByteArray stored = Fixtures::readBytes(s.settingsFile());

        s.model.clear();

        for (int f = 0; f < Model::fieldCount; ++f)
            QCOMPARE(s.model.field(Model::Field(f)), QString());
        for (List which : {List::Phases, List::ExpenseTypes}) {
            QCOMPARE(s.model.list(which).count(), 0);
            QCOMPARE(s.model.list(which).scrollPosition(), 1);
        }
        QCOMPARE(s.session.studio().nom, QString());
        QVERIFY(s.session.studio().fasi.isEmpty());
        QCOMPARE(s.session.studio().percassa, QStringLiteral("4"));
        QCOMPARE(Fixtures::readBytes(s.settingsFile()), stored);
    }
};

QTEST_GUILESS_MAIN(TestStudioSettingsModel)
#include "tst_studiosettingsmodel.moc"
