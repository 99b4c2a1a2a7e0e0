#include "Fixtures.h"
#include "TemporaryHome.h"
#include "TestStudio.h"

#include "registry/RegistryModel.h"
#include "store/NameList.h"
#include "store/RegistryFiles.h"

#include <QDir>
#include <QTest>

namespace {

using K = NameKind;
using F = RegistryModel::ContactField;
using J = RegistryModel::JobField;

struct Studio : TestStudio
{
    explicit Studio(const QString &fixture = QString()) : TestStudio(fixture) { model().load(); }
    RegistryModel &model() { return session.registry(); }
    QString file(const QString &name) const { return dir->filePath(name); }
    bool exists(const QString &name) const { return QFile::exists(file(name)); }

    void addNames(K kind, const QStringList &names)
    {
        for (const QString &name : names) {
            model().clearCard();
            model().setContactField(F::Nom, name);
            model().saveAsNew(kind);
        }
    }
    QStringList shownNames(K kind)
    {
        QStringList out;
        for (const ListRow &row : model().rows(kind))
            out.append(
                QStringLiteral("%1:%2:%3").arg(row.position).arg(row.registration).arg(row.name));
        return out;
    }
};

} // namespace

class TestRegistryModel : public QObject
{
    Q_OBJECT

private slots:
    void startsOnFixtureWithSortedLists()
    {
        Studio s(QStringLiteral("registry-three-lines"));
        QCOMPARE(s.shownNames(K::Customer),
                 (QStringList{"1:2:Bianchi", "2:1:Rezev Uroze", "3:0:", "4:0:", "5:0:"}));
        QCOMPARE(s.model().stepHint(), QStringLiteral("scegliere un cliente dall'elenco"));
        QVERIFY(s.dialogs.shown().isEmpty());
    }

    void scrollsRowsBeyondTheCount()
    {
        Studio s;
        s.addNames(K::Customer, {"A", "B", "C", "D", "E", "F", "G"});
        s.model().setScrollPosition(K::Customer, 3);
        QCOMPARE(s.model().rows(K::Customer)[0].name, QStringLiteral("C"));
        QCOMPARE(s.model().rows(K::Customer)[4].name, QStringLiteral("G"));
        s.model().setScrollPosition(K::Customer, 5);
        QCOMPARE(s.shownNames(K::Customer),
                 (QStringList{"5:5:E", "6:6:F", "7:7:G", "8:0:", "9:0:"}));
        s.model().setScrollPosition(K::Customer, 2000);
        QCOMPARE(s.model().scrollPosition(K::Customer), 996);
    }

    void selectsANameAndAnEmptyRow()
    {
        Studio s(QStringLiteral("registry-three-lines"));
        s.model().select(K::Customer, 2);
        QCOMPARE(s.model().contact()[F::Nom], QStringLiteral("Rezev Uroze"));
        QVERIFY(!s.model().isNameEnabled());
        QCOMPARE(s.model().currentCardKey(), QStringLiteral("Rezev Uroze-schedaC"));
        QCOMPARE(s.model().currentPosition(), 2);
        QCOMPARE(s.model().jobNumber(), 1);

        s.model().setJobNumber(3);
        QCOMPARE(s.model().jobCaption(), QStringLiteral("scheda lavoro n. 3"));
        QCOMPARE(s.model().job()[J::Onor], QStringLiteral("1500,00"));

        s.model().select(K::Supplier, 1);
        QVERIFY2(!s.model().rows(K::Customer)[1].optionOn,
                 "selecting a supplier turns the customer off");
        QCOMPARE(s.model().currentKind(), K::Supplier);

        s.model().select(K::Customer, 4);
        QVERIFY(s.model().isNameEnabled());
        QVERIFY(s.model().currentCardKey().isEmpty());
        QCOMPARE(s.model().contact(), CardFields{});
        QCOMPARE(s.model().job(), CardFields{});
    }

    void savesNewNames()
    {
        Studio s;
        s.model().saveAsNew(K::Customer);
        QCOMPARE(
            s.dialogs.lastText(),
            QStringLiteral("Non è stato digitato alcun nominativo: non è possibile archiviare."));
        QVERIFY(QDir(s.dir->path()).isEmpty());

        s.addNames(K::Customer, {"Rezev Uroze"});
        QCOMPARE(Fixtures::readBytes(s.file("Gestrum-elencoclienti")),
                 QByteArray("1\r\n1,\"Rezev Uroze\"\r\n"));
        QCOMPARE(Fixtures::readBytes(s.file("Gestrum-elencofornitori")), QByteArray("0\r\n"));
        QVERIFY(s.exists("Gestrum-Rezev Uroze"));
        QCOMPARE(s.model().currentCardKey(), QStringLiteral("Rezev Uroze-schedaC"));

        s.addNames(K::Customer, {"REZEV UROZE"});
        QCOMPARE(s.dialogs.lastText(),
                 QStringLiteral("Attenzione: già esiste un simile cliente, modificare il nome."));
        QCOMPARE(s.dialogs.shown().last().title, QStringLiteral("Gestrum"));
        s.dialogs.clear();
        s.addNames(K::Supplier, {"REZEV UROZE"});
        QVERIFY(s.dialogs.shown().isEmpty());
        QCOMPARE(s.model().list(K::Supplier).count(), 1);
    }

    void refusesUnsafeNamesBeforeWriting_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << QStringLiteral("../x");
        QTest::newRow("slash") << QStringLiteral("a/b");
    }

    void refusesUnsafeNamesBeforeWriting()
    {
        QFETCH(QString, name);
        Studio s;
        s.addNames(K::Customer, {name});
        QVERIFY(s.dialogs.lastText().startsWith(QStringLiteral("Il nominativo non può contenere")));
        QVERIFY(QDir(s.dir->path()).isEmpty());
        QCOMPARE(s.model().list(K::Customer).count(), 0);
    }

    void quoteInANameIsKeptConsistent()
    {
        Studio s;
        s.addNames(K::Customer, {"Ditta \"Alfa\""});
        s.model().readLists();
        s.model().select(K::Customer, 1);
        QCOMPARE(s.model().contact()[F::Nom], QStringLiteral("Ditta ”Alfa”"));
    }

    void aNameWhoseListCannotBeWrittenIsNotKept()
    {
        Studio s;
        // A folder where the list file should be: no file can replace it.
        QVERIFY(QDir(s.dir->path()).mkdir(QStringLiteral("Gestrum-elencoclienti")));
        s.addNames(K::Customer, {"Rossi"});
        QVERIFY(
            s.dialogs.lastText().startsWith(QStringLiteral("Non è stato possibile archiviare")));
        QVERIFY2(
            s.dialogs.lastText().contains(QStringLiteral("nel file \"Gestrum-elencoclienti\" (")),
            qPrintable(s.dialogs.lastText()));
        QCOMPARE(s.model().list(K::Customer).count(), 0);
        QVERIFY(!s.exists("Gestrum-Rossi"));

        QVERIFY(QDir(s.dir->path()).rmdir(QStringLiteral("Gestrum-elencoclienti")));
        s.dialogs.clear();
        s.addNames(K::Customer, {"Rossi"});
        QVERIFY2(s.dialogs.shown().isEmpty(), qPrintable(s.dialogs.lastText()));
        QVERIFY(s.exists("Gestrum-Rossi"));
    }

    // After a reading the lists are sorted under the marks: the name now at
    // the marked position opens, with job card 1, so that the row ticked and
    // the card open agree (the job card print and "salva lavoro" use it).
    void readingAgainOpensTheNameAtTheMarkedRow_data()
    {
        QTest::addColumn<bool>("byChanges"); // "salva modifiche" instead of "&Apri..."
        QTest::newRow("apri") << false;
        QTest::newRow("salva modifiche") << true;
    }
    void readingAgainOpensTheNameAtTheMarkedRow()
    {
        QFETCH(bool, byChanges);
        Studio s(QStringLiteral("registry-three-lines"));
        s.addNames(K::Customer, {"Alberti"});
        s.model().select(K::Customer, 3);
        QCOMPARE(s.model().contact()[F::Nom], QStringLiteral("Alberti"));
        s.model().setJobNumber(2);
        if (byChanges)
            s.model().saveChanges();
        else
            s.model().readLists();
        QCOMPARE(s.shownNames(K::Customer),
                 (QStringList{"1:3:Alberti", "2:2:Bianchi", "3:1:Rezev Uroze", "4:0:", "5:0:"}));
        QVERIFY(s.model().rows(K::Customer)[2].optionOn);
        QCOMPARE(s.model().contact()[F::Nom], QStringLiteral("Rezev Uroze"));
        QCOMPARE(s.model().currentCardKey(), QStringLiteral("Rezev Uroze-schedaC"));
        QCOMPARE(s.model().jobNumber(), 1);
        QCOMPARE(s.model().currentPosition(), 3);
    }

    void fullListIsRefused()
    {
        Studio s;
        NameList full;
        for (int i = 1; i <= NameList::capacity; ++i)
            full.append(QStringLiteral("n%1").arg(i, 4, 10, QChar(u'0')));
        QVERIFY(RegistryFiles::writeLists(s.session.dataFolder(), full, NameList()));
        const QByteArray before = Fixtures::readBytes(s.file("Gestrum-elencoclienti"));
        s.model().readLists();
        s.addNames(K::Customer, {"uno di troppo"});
        QVERIFY(s.dialogs.lastText().contains(QStringLiteral("1000")));
        QCOMPARE(Fixtures::readBytes(s.file("Gestrum-elencoclienti")), before);
        QVERIFY(!s.exists("Gestrum-uno di troppo"));
    }

    void deleteRenumbersAndRemovesEveryJobCard()
    {
        TemporaryHome user;
        Studio s;
        s.addNames(K::Customer, {"A", "B", "C", "D", "E"});
        const QStringList jobFiles = {"Gestrum-C-schedaC 1", "Gestrum-C-schedaC 2",
                                      "Gestrum-C-schedaC 4", "Gestrum-C-schedaC 4entrate",
                                      "Gestrum-C-schedaC 1fasi"};
        for (const QString &f : jobFiles)
            Fixtures::writeBytes(s.file(f), "\"x\"\r\n");
        s.model().removeRow(K::Customer, 3);
        // The files went to the user's trash, and the user is told where.
        const QString trash = user.path() + QStringLiteral("/.local/share/Trash/files");
        QCOMPARE(
            s.dialogs.texts(),
            (QStringList{"Attenzione: verrà rimosso il cliente C e la scheda lavoro a lui "
                         "collegata. Procedo?",
                         "I file del cliente C sono stati spostati nel cestino (" + trash + ")."}));
        QVERIFY(QFile::exists(trash + QStringLiteral("/Gestrum-C-schedaC 4entrate")));
        QCOMPARE(s.shownNames(K::Customer),
                 (QStringList{"1:1:A", "2:2:B", "3:3:D", "4:4:E", "5:0:"}));
        QCOMPARE(Fixtures::readBytes(s.file("Gestrum-elencoclienti")),
                 QByteArray("4\r\n1,\"A\"\r\n2,\"B\"\r\n3,\"D\"\r\n4,\"E\"\r\n"));
        QVERIFY(!s.exists("Gestrum-C"));
        for (const QString &f : jobFiles)
            QVERIFY2(!s.exists(f), qPrintable(f));
        s.addNames(K::Customer, {"F"});
        QCOMPARE(s.model().list(K::Customer).registration(5), 5);
    }

    void deleteAnsweredNoOrOnAnEmptyRowChangesNothing()
    {
        Studio s;
        s.addNames(K::Customer, {"A"});
        s.dialogs.answerNext(Dialogs::Answer::No);
        s.model().removeRow(K::Customer, 1);
        s.model().removeRow(K::Customer, 2);
        QCOMPARE(s.model().list(K::Customer).count(), 1);
        QVERIFY(s.exists("Gestrum-A"));
    }

    void deletingACustomerKeepsTheCardItSharesWithASupplier()
    {
        TemporaryHome user;
        Studio s;
        s.addNames(K::Customer, {"Bianchi"});
        s.addNames(K::Supplier, {"Bianchi"});
        Fixtures::writeBytes(s.file("Gestrum-Bianchi-schedaF 1"), "\"x\"\r\n");
        s.model().removeRow(K::Customer, 1);
        QVERIFY(s.exists("Gestrum-Bianchi"));
        QVERIFY(s.exists("Gestrum-Bianchi-schedaF 1"));
        s.model().removeRow(K::Supplier, 1);
        QVERIFY(!s.exists("Gestrum-Bianchi"));
    }

    void sortsIgnoringCaseAfterReading()
    {
        Studio s;
        s.addNames(K::Customer, {"Zazoz", "bianchi"});
        QCOMPARE(s.model().rows(K::Customer)[0].name, QStringLiteral("Zazoz"));
        s.model().readLists();
        QCOMPARE(s.shownNames(K::Customer).mid(0, 2), (QStringList{"1:2:bianchi", "2:1:Zazoz"}));
    }

    void copyAndPaste()
    {
        Studio s(QStringLiteral("registry-three-lines"));
        s.model().select(K::Customer, 2);
        s.model().copy();
        QVERIFY(s.model().isPasteEnabled());
        s.model().select(K::Customer, 5);
        QVERIFY(s.model().contact()[F::Nom].isEmpty());
        s.model().paste();
        QCOMPARE(s.model().contact()[F::Cit], QStringLiteral("Città di Castello"));
        QCOMPARE(s.model().contact()[F::Nom], QStringLiteral("Rezev Uroze"));
    }

    void dataCheckMessages()
    {
        Studio empty;
        empty.model().check();
        QCOMPARE(empty.dialogs.lastText(), QStringLiteral("Non è stato immesso alcun dato."));

        Studio s(QStringLiteral("registry-three-lines"));
        s.model().check();
        QCOMPARE(s.dialogs.lastText(),
                 QStringLiteral("Bisogna scegliere un cliente o un fornitore per il quale "
                                "visualizzare i dati archiviati."));
        s.model().select(K::Supplier, 1);
        s.model().check();
        QCOMPARE(
            s.dialogs.lastText(),
            QStringLiteral(
                "Digitare tutti i dati anagrafici essenziali (indicati a sfondo giallo intenso)."));
        s.model().select(K::Customer, 2);
        s.model().check();
        QCOMPARE(s.dialogs.lastText(),
                 QStringLiteral("Non è stato digitato alcun lavoro nella scheda: è possibile farlo "
                                "successivamente."));
        QCOMPARE(s.dialogs.shown().last().icon, Dialogs::Icon::Exclamation);
        s.model().setJobNumber(3);
        s.model().check();
        QCOMPARE(s.dialogs.lastText(), QStringLiteral("I dati sono stati immessi correttamente"));
        QCOMPARE(s.dialogs.shown().last().icon, Dialogs::Icon::None);
    }

    void savesJobCards_data()
    {
        QTest::addColumn<QString>("dat");
        QTest::addColumn<QString>("cons");
        QTest::addColumn<QString>("onor");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stored");
        QTest::newRow("fee formatted") << "01/02/07"
                                       << "15/03/07"
                                       << "1500" << QString() << "1500,00";
        QTest::newRow("decimals") << "01/02/07"
                                  << "15/03/07"
                                  << "1500,5" << QString() << "1500,50";
        QTest::newRow("empty fee") << "01/02/07"
                                   << "15/03/07"
                                   << "" << QString() << "";
        QTest::newRow("short date")
            << "1/2/07"
            << "15/03/07"
            << "1500"
            << "Correggere la data dell'incarico: usare il formato gg/mm/aa."
            << "";
        QTest::newRow("no delivery date")
            << "01/02/07"
            << ""
            << "1500"
            << "Correggere la data della consegna: usare il formato gg/mm/aa."
            << "";
        const QString feeMessage =
            QStringLiteral("Correggere il dato numerici dell'onorario: digitare solo numeri e la "
                           "virgola per i decimali.");
        QTest::newRow("thousands point") << "01/02/07"
                                         << "15/03/07"
                                         << "1.500" << feeMessage << "";
        QTest::newRow("several commas") << "01/02/07"
                                        << "15/03/07"
                                        << "1,2,3" << feeMessage << "";
        // Up to 999.999.999.999,99 a fee is kept exactly; beyond it, it would
        // be stored as another number.
        QTest::newRow("largest fee") << "01/02/07"
                                     << "15/03/07"
                                     << "999999999999,99" << QString() << "999999999999,99";
        QTest::newRow("beyond the largest") << "01/02/07"
                                            << "15/03/07"
                                            << "1000000000000" << feeMessage << "";
        QTest::newRow("rounded beyond the largest") << "01/02/07"
                                                    << "15/03/07"
                                                    << "999999999999,995" << feeMessage << "";
        QTest::newRow("18 digits") << "01/02/07"
                                   << "15/03/07"
                                   << "123456789012345678" << feeMessage << "";
        QTest::newRow("22 digits") << "01/02/07"
                                   << "15/03/07"
                                   << "1000000000000000000000" << feeMessage << "";
    }

    void savesJobCards()
    {
        QFETCH(QString, dat);
        QFETCH(QString, cons);
        QFETCH(QString, onor);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        Studio s(QStringLiteral("registry-three-lines"));
        s.model().select(K::Customer, 2);
        s.model().setJobNumber(2);
        QCOMPARE(s.model().job(), CardFields{});
        s.model().setJobField(J::Lav, QStringLiteral("progetto"));
        s.model().setJobField(J::Dat, dat);
        s.model().setJobField(J::Cons, cons);
        s.model().setJobField(J::Onor, onor);
        s.model().saveJob();
        QCOMPARE(s.dialogs.lastText(), message);
        const auto card = RegistryFiles::readJobCard(s.session.dataFolder(),
                                                     QStringLiteral("Rezev Uroze-schedaC"), 2);
        QCOMPARE(bool(card), message.isEmpty());
        if (card)
            QCOMPARE((*card)[J::Onor], stored);
    }

    // A text with a character the files cannot hold would be stored with
    // "?" in its place: the save is refused whole, naming field and character.
    void charactersTheFilesCannotHoldAreRefused_data()
    {
        QTest::addColumn<QString>("saving");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString tail = QStringLiteral(
            "\", che non può essere archiviato: sostituirlo o toglierlo e archiviare di nuovo.");
        QTest::newRow("new name") << "new name" << int(F::Nom) << "Dvořák Antonín"
                                  << "Il campo \"cognome e nome\" contiene il carattere \"ř" + tail;
        QTest::newRow("changed address")
            << "changes" << int(F::Ind) << "ulica Łąkowa 3"
            << "Il campo \"indirizzo\" contiene il carattere \"Ł" + tail;
        // Field -1: the certified e-mail address, saved with the contact card.
        QTest::newRow("new name's PEC") << "new name" << -1 << "studio@łódź.it"
                                        << "Il campo \"PEC\" contiene il carattere \"ł" + tail;
        QTest::newRow("changed PEC") << "changes" << -1 << "studio@łódź.it"
                                     << "Il campo \"PEC\" contiene il carattere \"ł" + tail;
        QTest::newRow("job card") << "job card" << int(J::Lav) << "rilievo ➜ progetto"
                                  << "Il campo \"lavoro richiesto\" contiene il carattere \"➜" +
                                         tail;
    }

    void charactersTheFilesCannotHoldAreRefused()
    {
        QFETCH(QString, saving);
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Studio s(QStringLiteral("registry-three-lines"));
        const auto folderContent = [&] {
            QStringList content;
            for (const QString &name : QDir(s.dir->path()).entryList(QDir::Files))
                content.append(name + u'=' +
                               QString::fromLatin1(Fixtures::readBytes(s.file(name)).toHex()));
            return content;
        };
        const QStringList before = folderContent();
        const auto type = [&] {
            if (field >= 0) {
                s.model().setContactField(field, typed);
                return;
            }
            CustomerFiscalData fiscal = s.model().fiscal();
            fiscal.pec = typed;
            s.model().setFiscal(fiscal);
        };
        if (saving == QLatin1String("new name")) {
            s.model().clearCard();
            s.model().setContactField(F::Nom, QStringLiteral("Verdi Luigi"));
            type();
            s.model().saveAsNew(K::Customer);
        } else if (saving == QLatin1String("changes")) {
            s.model().select(K::Customer, 2);
            type();
            s.model().saveChanges();
        } else {
            s.model().select(K::Customer, 2);
            s.model().setJobNumber(2);
            s.model().setJobField(field, typed);
            s.model().setJobField(J::Dat, QStringLiteral("01/02/07"));
            s.model().setJobField(J::Cons, QStringLiteral("15/03/07"));
            s.model().saveJob();
        }
        QCOMPARE(s.dialogs.texts(), QStringList{message});
        QCOMPARE(s.dialogs.shown().last().icon, Dialogs::Icon::Critical);
        QCOMPARE(folderContent(), before);
    }

    void jobButtonsCheckInOrder()
    {
        Studio s(QStringLiteral("registry-three-lines"));
        QVERIFY(!s.model().checkPhases());
        QCOMPARE(s.dialogs.lastText(),
                 QStringLiteral("Bisogna salvare prima i dati del cliente o del fornitore a cui "
                                "associare la scheda lavoro."));
        s.model().select(K::Customer, 2);
        QVERIFY(!s.model().checkLetters());
        QCOMPARE(s.dialogs.lastText(),
                 QStringLiteral("Non esiste un lavoro richiesto: digitarne uno."));
        QVERIFY(!s.model().checkLedger());
        QCOMPARE(s.dialogs.lastText(), QStringLiteral("Non esiste alcun onorario inserito."));
        s.model().setJobNumber(3);
        QVERIFY(s.model().checkPhases() && s.model().checkLetters() && s.model().checkLedger());

        s.model().select(K::Supplier, 1);
        s.model().setJobField(J::Lav, QStringLiteral("fornitura"));
        QVERIFY(!s.model().checkPhases());
        QCOMPARE(s.dialogs.lastText(),
                 QStringLiteral("Non sono previste fasi lavorative per i fornitori."));
    }

    void selectedNameComingIntoViewIsSelectedAgain()
    {
        Studio s;
        s.addNames(K::Customer, {"A", "B", "C", "D", "E", "F", "G"});
        s.model().select(K::Customer, 3);
        s.model().setContactField(F::Cit, QStringLiteral("non salvata"));
        s.model().setJobNumber(4);
        s.model().setScrollPosition(K::Customer, 2);
        QVERIFY(s.model().rows(K::Customer)[1].optionOn);
        QCOMPARE(s.model().selectedRow(), 2);
        QVERIFY2(s.model().contact()[F::Cit].isEmpty(), "the card is read again from its file");
        QCOMPARE(s.model().jobNumber(), 1);
        s.model().setScrollPosition(K::Customer, 4);
        QVERIFY(!s.model().rows(K::Customer)[0].optionOn);
        QCOMPARE(s.model().currentPosition(), 3);
    }

    void folderButtonRecordsTheReturnPoint()
    {
        Studio s;
        s.addNames(K::Customer, {"A", "B", "C", "D", "E", "F", "G"});
        s.addNames(K::Supplier, {"X", "Y"});
        s.model().setScrollPosition(K::Customer, 3);
        s.model().setScrollPosition(K::Supplier, 1);
        s.model().select(K::Supplier, 2);
        s.model().setJobNumber(5);
        s.dialogs.clear();
        QVERIFY(s.model().openArchive(RegistryGate::From::Registry));
        QVERIFY2(s.dialogs.shown().isEmpty(), "no question while the job card has no work");
        QCOMPARE(s.model().currentKind(), K::Customer);
        QCOMPARE(s.model().contact()[F::Nom], QStringLiteral("A"));

        s.model().returnToRecordedPoint();
        QCOMPARE(s.model().currentKind(), K::Supplier);
        QCOMPARE(s.model().contact()[F::Nom], QStringLiteral("Y"));
        QCOMPARE(s.model().scrollPosition(K::Customer), 1);
        QCOMPARE(s.model().jobNumber(), 1);

        s.model().setJobField(J::Lav, QStringLiteral("rilievo"));
        s.dialogs.answerNext(Dialogs::Answer::Cancel);
        QVERIFY(!s.model().openArchive(RegistryGate::From::Registry));
        QVERIFY(s.dialogs.lastText().startsWith(
            QStringLiteral("Attenzione: bisogna prima archiviare")));
        s.dialogs.clear();
        s.model().recordReturnPoint();
        QVERIFY(s.model().returnPoint().recorded);
        QVERIFY(s.dialogs.shown().isEmpty());
    }

    void stepHint()
    {
        Studio s;
        QCOMPARE(s.model().stepHint(), QStringLiteral("digitare i dati dei clienti"));
        s.addNames(K::Customer, {"A"});
        s.model().select(K::Customer, 1);
        QCOMPARE(s.model().stepHint(), QStringLiteral("digitare i dati dei fornitori"));
    }
};

QTEST_GUILESS_MAIN(TestRegistryModel)
#include "tst_registrymodel.moc"
