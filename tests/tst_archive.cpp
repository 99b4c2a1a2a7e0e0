#include "DocxBody.h"
#include "TestStudio.h"

#include "archive/ArchiveFolderCheck.h"
#include "archive/ArchiveGathering.h"
#include "archive/ArchiveModel.h"
#include "archive/ArchiveOrder.h"
#include "registry/RegistryModel.h"
#include "store/FileNames.h"
#include "store/RegistryFiles.h"

#include <QTest>

namespace {

ArchiveEntry card(const QString &name, const QString &folder, const QString &fee = QString(),
                  const QString &responsible = QString(), const QString &assigned = QString())
{
    ArchiveEntry entry;
    entry.texts[ArchiveEntry::Name] = name;
    entry.texts[ArchiveEntry::Type] = QStringLiteral("C");
    entry.texts[ArchiveEntry::Job] = QStringLiteral("lavoro");
    entry.texts[ArchiveEntry::Folder] = folder;
    entry.texts[ArchiveEntry::Fee] = fee;
    entry.texts[ArchiveEntry::Responsible] = responsible;
    entry.texts[ArchiveEntry::Assigned] = assigned;
    return entry;
}

QStringList names(const QList<ArchiveEntry> &cards)
{
    QStringList shown;
    for (const ArchiveEntry &c : cards)
        shown.append(c[ArchiveEntry::Name]);
    return shown;
}

QString twoDigits(int year)
{
    return QString::number(year % 100).rightJustified(2, u'0');
}

// The archive on the "accounts-numbering" folder: every card assigned on
// 01/02/07 (Rezev Uroze 1 to 4, card 3 without fee; Bianchi Anna 1;
// the supplier Tipografia Neri 1).
struct Archive : TestStudio
{
    Archive() : TestStudio(QStringLiteral("accounts-numbering")), model(session, session.registry())
    {
        session.registry().load();
    }
    const DataFolder &folder() const { return session.dataFolder(); }
    // Cards of the current year for Bianchi Anna, one per folder given.
    void cardsThisYear(const QStringList &folders)
    {
        for (int n = 0; n < folders.size(); ++n) {
            CardFields job;
            job[RegistryModel::Lav] = QStringLiteral("pratica");
            job[RegistryModel::Dat] = "01/01/" + twoDigits(QDate::currentDate().year());
            job[RegistryModel::Cart] = folders[n];
            QVERIFY(RegistryFiles::writeJobCard(folder(), QStringLiteral("Bianchi Anna-schedaC"),
                                                n + 2, job));
        }
    }
    ArchiveModel model;
};

} // namespace

class TestArchive : public QObject
{
    Q_OBJECT

private slots:
    void orders_data()
    {
        QTest::addColumn<QList<ArchiveEntry>>("cards");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("order");
        const QList<ArchiveEntry> folders = {card("a", "1"), card("b", "10"), card("c", "9"),
                                             card("d", "2")};
        QTest::newRow("folders as texts, descending")
            << folders << QList<int>{7} << QStringList{"c", "d", "b", "a"};
        QTest::newRow("the same twice")
            << folders << QList<int>{7, 7} << QStringList{"c", "d", "b", "a"};
        const QList<ArchiveEntry> people = {
            card("a", "", "100,00", "Rossi"), card("b", "", "1.500,00", "Neri"),
            card("c", "", "900,00", "Rossi"), card("d", "", "", "Neri"),
            card("e", "", "abc", "Rossi")};
        QTest::newRow("fees largest first, unreadable last")
            << people << QList<int>{6} << QStringList{"b", "c", "a", "d", "e"};
        QTest::newRow("responsible keeps the fee order")
            << people << QList<int>{6, 10} << QStringList{"b", "d", "c", "a", "e"};
        const QList<ArchiveEntry> dates = {
            card("a", "", "", "", "01/02/07"), card("b", "", "", "", ""),
            card("c", "", "", "", "31/12/06"), card("d", "", "", "", "15/01/31"),
            card("e", "", "", "", "32/01/07")};
        QTest::newRow("dates most recent first, unreadable last")
            << dates << QList<int>{3} << QStringList{"d", "a", "c", "b", "e"};
        const QList<ArchiveEntry> byCode = {card("zeta", ""), card("Zeta", ""), card("àbaco", ""),
                                            card("abaco", "")};
        QTest::newRow("names by character code")
            << byCode << QList<int>{1} << QStringList{"Zeta", "abaco", "zeta", "àbaco"};
        QTest::newRow("no cards") << QList<ArchiveEntry>{} << QList<int>{3} << QStringList{};
        QTest::newRow("one card") << QList<ArchiveEntry>{card("a", "1")} << QList<int>{6}
                                  << QStringList{"a"};
        QTest::newRow("two cards") << QList<ArchiveEntry>{card("a", "1"), card("b", "2")}
                                   << QList<int>{7} << QStringList{"b", "a"};
    }
    void orders()
    {
        QFETCH(QList<ArchiveEntry>, cards);
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, order);
        for (int key : keys)
            ArchiveOrder::sort(cards, key);
        QCOMPARE(names(cards), order);
    }

    void cardsOfAYear()
    {
        Archive a;
        a.model.setYear(2007);
        QCOMPARE(names(a.model.cards()),
                 (QStringList{"Bianchi Anna", "Rezev Uroze", "Rezev Uroze", "Rezev Uroze",
                              "Rezev Uroze", "Tipografia Neri"}));
        const ArchiveEntry &third = a.model.cards().at(3);
        QCOMPARE(third[ArchiveEntry::Job], QStringLiteral("perizia di stima")); // no fee, listed
        QCOMPARE(a.model.cards().last()[ArchiveEntry::Type], QStringLiteral("F"));
        QCOMPARE(a.model.caption(), QStringLiteral("archivio schede dell'anno 2007"));
        QCOMPARE(a.model.comment(), QStringLiteral("dati archiviati relativi a tutto l'anno 2007"));
        QCOMPARE(a.model.summary(), (QStringList{"2", "1", "5.200,00", "300,00", "4.900,00"}));
        QCOMPARE(a.model.stepHint(), ArchiveModel::idleHint());
    }

    void emptyYearStillCountsTheNames()
    {
        Archive a;
        a.model.setYear(2031);
        QVERIFY(a.model.cards().isEmpty());
        QCOMPARE(a.model.summary(), (QStringList{"2", "1", "0,00", "0,00", "0,00"}));
    }

    void suppliersAboveCustomersGiveANegativeDifference()
    {
        Archive a;
        CardFields job;
        job[RegistryModel::Lav] = QStringLiteral("stampe");
        job[RegistryModel::Dat] = QStringLiteral("03/11/04");
        job[RegistryModel::Cons] = QStringLiteral("01/01/09");
        job[RegistryModel::Onor] = QStringLiteral("700,00");
        QVERIFY(RegistryFiles::writeJobCard(a.folder(), QStringLiteral("Tipografia Neri-schedaF"),
                                            7, job));
        a.model.setYear(2004);
        QCOMPARE(names(a.model.cards()), QStringList{"Tipografia Neri"});
        QCOMPARE(a.model.summary().mid(2), (QStringList{"0,00", "700,00", "-700,00"}));
    }

    void clearEmptiesTheList()
    {
        Archive a;
        a.model.setYear(2007);
        a.model.clear();
        QVERIFY(a.model.cards().isEmpty());
    }

    void sortingShowsTheKey()
    {
        Archive a;
        a.model.setYear(2007);
        a.model.sortBy(6);
        QCOMPARE(a.model.sortKey(), 6);
        QCOMPARE(a.model.cards().first()[ArchiveEntry::Fee], QStringLiteral("2000,00"));
        QCOMPARE(a.model.cards().last()[ArchiveEntry::Fee], QString());
    }

    void countOfTheYear()
    {
        Archive a;
        QCOMPARE(ArchiveGathering::countOfYear(a.session, a.session.registry(), 2007), 6);
        QCOMPARE(ArchiveGathering::countOfYear(a.session, a.session.registry(), 2008), 0);
    }

    void folderCheckMessage()
    {
        QCOMPARE(ArchiveFolderCheck::message(2007, QStringLiteral("12")),
                 QStringLiteral("L'ultima cartella archiviata nell'anno  2007 è la n.12"));
    }

    void folderCheckTellsTheGreatestFolderText()
    {
        Archive a;
        a.cardsThisYear({"1", "10", "9", "2"});
        RegistryModel &registry = a.session.registry();
        registry.select(NameKind::Customer, 2);
        registry.setJobNumber(1);
        a.dialogs.clear();
        a.dialogs.answerNext(Dialogs::Answer::Yes); // the cards were saved
        ArchiveFolderCheck::run(a.session, registry);
        QCOMPARE(a.dialogs.texts().size(), 2);
        QCOMPARE(a.dialogs.lastText(),
                 ArchiveFolderCheck::message(QDate::currentDate().year(), QStringLiteral("9")));
        QCOMPARE(a.dialogs.shown().last().icon, Dialogs::Icon::Information);
        QCOMPARE(registry.currentPosition(), 2);
        QCOMPARE(registry.jobNumber(), 1);
    }

    void folderCheckStopsUnlessTheCardsWereSaved()
    {
        Archive a;
        RegistryModel &registry = a.session.registry();
        registry.select(NameKind::Customer, 1);
        a.dialogs.clear();
        a.dialogs.answerNext(Dialogs::Answer::No);
        ArchiveFolderCheck::run(a.session, registry);
        QCOMPARE(a.dialogs.texts().size(), 1);
        QVERIFY(a.dialogs.lastText().startsWith(QStringLiteral("Attenzione")));
    }

    void theListStopsAtItsLimit()
    {
        const QList<ArchiveEntry> cards = {
            card("a", "", "", "", "01/01/09"), card("b", "", "", "", "01/01/08"),
            card("c", "", "", "", "05/05/09"), card("d", "", "", "", "06/06/09")};
        bool more = false;
        QCOMPARE(names(ArchiveGathering::yearOf(cards, 2009, 2, more)), (QStringList{"a", "c"}));
        QVERIFY(more);
        QCOMPARE(names(ArchiveGathering::yearOf(cards, 2009, 3, more)),
                 (QStringList{"a", "c", "d"}));
        QVERIFY(!more);
    }

    void printedTables()
    {
        Archive a;
        a.model.setYear(2007);
        a.model.sortBy(7);
        a.model.print();
        QCOMPARE(a.model.stepHint(), QStringLiteral("ho visualizzato i dati su WORD"));
        const DocxBody docx = DocxBody::ofFile(a.opener.opened().first());
        QCOMPARE(docx.tables.size(), 2);
        const QList<QStringList> cards = docx.tables[0].texts();
        QCOMPARE(cards.size(), 7);
        QCOMPARE(cards[0], (QStringList{"n.d'ordine", "nome", "tipo", "lavoro", "incarico",
                                        "modalità", "consegna", "onorario", "cartella", "scaffale",
                                        "ripiano", "responsabile", "collaboratore"}));
        QCOMPARE(cards[1], (QStringList{"1", "Bianchi Anna", "cliente", "certificato di agibilità",
                                        "01/02/07", "lettera", "15/03/07", "800,00", "12", "A", "2",
                                        "ing. Neri", ""}));
        QCOMPARE(cards[6][2], QStringLiteral("fornitore"));
        QCOMPARE(docx.tables[0].rows[1][7].alignment, QStringLiteral("right"));
        const QList<QStringList> summary = docx.tables[1].texts();
        QCOMPARE(summary.size(), 6);
        QCOMPARE(summary[0], (QStringList{"tipologia", "valore"}));
        QCOMPARE(summary[5], (QStringList{"differenza euro", "4.900,00"}));
    }
};

QTEST_GUILESS_MAIN(TestArchive)
#include "tst_archive.moc"
