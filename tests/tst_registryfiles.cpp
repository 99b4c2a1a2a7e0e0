#include "Fixtures.h"

#include "store/DataFolder.h"
#include "store/NameKeyGuard.h"
#include "store/NameList.h"
#include "store/RegistryFiles.h"

#include <QDir>
#include <QTest>

namespace {

QStringList names(const NameList &list)
{
    QStringList out;
    for (int i = 1; i <= list.count(); ++i)
        out.append(QString::number(list.registration(i)) + u' ' + list.name(i));
    return out;
}

NameList listOf(const QStringList &entries)
{
    NameList list;
    for (const QString &name : entries)
        list.append(name);
    return list;
}

} // namespace

class TestRegistryFiles : public QObject
{
    Q_OBJECT

private slots:
    void readsListsWhateverTheLineBreaks_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("three lines") << QStringLiteral("registry-three-lines");
        QTest::newRow("one line") << QStringLiteral("registry-one-line");
    }

    void readsListsWhateverTheLineBreaks()
    {
        QFETCH(QString, fixture);
        const DataFolder folder(Fixtures::path(fixture));
        NameList customers, suppliers;
        const ListReading reading = RegistryFiles::readLists(folder, customers, suppliers);
        QVERIFY(reading.complete);
        QCOMPARE(names(customers), (QStringList{"1 Rezev Uroze", "2 Bianchi"}));
        QCOMPARE(names(suppliers), (QStringList{"1 Verdi, Luigi"}));
        customers.sortByName();
        QCOMPARE(names(customers), (QStringList{"2 Bianchi", "1 Rezev Uroze"}));
    }

    void firstFailureEndsTheWholeReading()
    {
        NameList customers = listOf({"vecchio 1", "vecchio 2", "vecchio 3", "vecchio 4"});
        NameList suppliers = listOf({"fornitore in memoria"});

        ListReading reading = RegistryFiles::readLists(
            DataFolder(Fixtures::path(QStringLiteral("registry-short"))), customers, suppliers);
        QVERIFY(!reading.complete);
        QCOMPARE(reading.customersRead, 2);
        QCOMPARE(names(customers), (QStringList{"1 Rezev Uroze", "2 Bianchi"}));
        QCOMPARE(names(suppliers), (QStringList{"1 fornitore in memoria"}));

        reading = RegistryFiles::readLists(
            DataFolder(Fixtures::path(QStringLiteral("registry-short-suppliers"))), customers,
            suppliers);
        QVERIFY(!reading.complete);
        QCOMPARE(reading.suppliersRead, 1);
        QCOMPARE(names(suppliers), (QStringList{"2 Zeta"}));

        const auto empty = Fixtures::copyOf();
        reading = RegistryFiles::readLists(DataFolder(empty->path()), customers, suppliers);
        QVERIFY(!reading.complete);
        QCOMPARE(customers.count(), 2);
    }

    void hostileListReadsAsFarAsTheListGoes()
    {
        NameList customers, suppliers;
        const DataFolder folder(Fixtures::path(QStringLiteral("registry-hostile")));
        const ListReading reading = RegistryFiles::readLists(folder, customers, suppliers);
        QVERIFY(!reading.complete);
        QCOMPARE(customers.count(), 2);
        QVERIFY(!RegistryFiles::readContactCard(folder, customers.name(1)));
        QVERIFY(!RegistryFiles::readContactCard(folder, customers.name(2)));
    }

    void writesListsAsTheProgramAlwaysDid()
    {
        const auto dir = Fixtures::copyOf();
        const DataFolder folder(dir->path());
        NameList customers = listOf({"Rezev Uroze", "Bianchi"});
        NameList suppliers;
        QVERIFY(RegistryFiles::writeLists(folder, customers, suppliers));
        QCOMPARE(Fixtures::readBytes(dir->filePath(QStringLiteral("Gestrum-elencoclienti"))),
                 Fixtures::readBytes(
                     Fixtures::path(QStringLiteral("registry-three-lines/Gestrum-elencoclienti"))));
        QCOMPARE(Fixtures::readBytes(dir->filePath(QStringLiteral("Gestrum-elencofornitori"))),
                 QByteArray("0\r\n"));
    }

    void cardsRoundTrip()
    {
        const DataFolder fixture(Fixtures::path(QStringLiteral("registry-three-lines")));
        const auto card = RegistryFiles::readContactCard(fixture, QStringLiteral("Verdi, Luigi"));
        QVERIFY(card);
        QCOMPARE((*card)[1], QStringLiteral("Verdi, Luigi"));
        QCOMPARE((*card)[2], QStringLiteral("piazza Duomo, 1"));
        QCOMPARE((*card)[9], QStringLiteral("“verdi” è €"));
        const auto job =
            RegistryFiles::readJobCard(fixture, QStringLiteral("Rezev Uroze-schedaC"), 3);
        QVERIFY(job);
        QCOMPARE((*job)[4], QStringLiteral("1500,00"));
        QVERIFY(!RegistryFiles::readJobCard(fixture, QStringLiteral("Rezev Uroze-schedaC"), 4));

        const auto dir = Fixtures::copyOf();
        const DataFolder folder(dir->path());
        QVERIFY(RegistryFiles::writeContactCard(folder, QStringLiteral("Verdi, Luigi"), *card));
        QCOMPARE(Fixtures::readBytes(dir->filePath(QStringLiteral("Gestrum-Verdi, Luigi"))),
                 Fixtures::readBytes(fixture.filePath(QStringLiteral("Gestrum-Verdi, Luigi"))));
        QVERIFY(
            RegistryFiles::writeJobCard(folder, QStringLiteral("Rezev Uroze-schedaC"), 3, *job));
        QCOMPARE(
            Fixtures::readBytes(dir->filePath(QStringLiteral("Gestrum-Rezev Uroze-schedaC 3"))),
            Fixtures::readBytes(fixture.filePath(QStringLiteral("Gestrum-Rezev Uroze-schedaC 3"))));
    }

    void doubleQuoteInANameDoesNotShiftTheList()
    {
        const auto dir = Fixtures::copyOf();
        const DataFolder folder(dir->path());
        NameList customers = listOf({"Ditta \"Alfa\"", "Beta"});
        NameList suppliers = listOf({"Gamma"});
        QVERIFY(RegistryFiles::writeLists(folder, customers, suppliers));
        NameList c, s;
        QVERIFY(RegistryFiles::readLists(folder, c, s).complete);
        QCOMPARE(names(c), (QStringList{"1 Ditta ”Alfa”", "2 Beta"}));
        QCOMPARE(names(s), (QStringList{"1 Gamma"}));
    }

    void registrationNumbersStayOneToTheCount()
    {
        NameList list = listOf({"A", "B", "C", "D", "E"});
        list.remove(3);
        QCOMPARE(names(list), (QStringList{"1 A", "2 B", "3 D", "4 E"}));
        list.append(QStringLiteral("F"));
        QCOMPARE(list.registration(5), 5);
        QCOMPARE(list.name(6), QString());

        NameList sorted = listOf({"Zazoz", "bianchi", "Rossi"});
        sorted.setMarked(1, true);
        sorted.sortByName();
        QCOMPARE(names(sorted), (QStringList{"2 bianchi", "3 Rossi", "1 Zazoz"}));
        QVERIFY2(sorted.isMarked(1), "marks stay on their position");
        sorted.remove(1);
        QCOMPARE(names(sorted), (QStringList{"2 Rossi", "1 Zazoz"}));
    }

    void fullListRefusesAnotherName()
    {
        NameList list;
        for (int i = 1; i <= NameList::capacity; ++i)
            QVERIFY(list.append(QString::number(i)));
        QVERIFY(list.isFull());
        QVERIFY(!list.append(QStringLiteral("uno di troppo")));
        QCOMPARE(list.count(), NameList::capacity);
    }

    void guardsNameKeys_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::newRow("plain") << QStringLiteral("Rezev Uroze") << false;
        QTest::newRow("comma and accent") << QStringLiteral("Verdi, Niccolò") << false;
        QTest::newRow("apostrophe") << QStringLiteral("D'Amico") << false;
        QTest::newRow("parent path") << QStringLiteral("../x") << true;
        QTest::newRow("slash") << QStringLiteral("a/b") << true;
        QTest::newRow("backslash") << QStringLiteral("a\\b") << true;
        QTest::newRow("control character") << QStringLiteral("a\tb") << true;
        QTest::newRow("outside the code page") << QStringLiteral("Ω studio") << true;
        QTest::newRow("200 characters") << QString(200, u'a') << false;
        QTest::newRow("201 characters") << QString(201, u'a') << true;
        QTest::newRow("long in bytes") << QString(120, QChar(0xE8)) << true;
        QTest::newRow("the customer list") << QStringLiteral("elencoclienti") << true;
        QTest::newRow("the studio settings") << QStringLiteral("Studio") << true;
        QTest::newRow("a job card of another name") << QStringLiteral("Rossi-schedaC 1") << true;
        QTest::newRow("studio in a longer name") << QStringLiteral("Studio Rossi") << false;
    }

    void guardsNameKeys()
    {
        QFETCH(QString, name);
        QFETCH(bool, refused);
        QCOMPARE(!NameKeyGuard::refusal(name).isEmpty(), refused);
    }
};

QTEST_GUILESS_MAIN(TestRegistryFiles)
#include "tst_registryfiles.moc"
