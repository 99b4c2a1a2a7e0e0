#include "TestStudio.h"

#include "registry/RegistryModel.h"
#include "registry/RegistryWalk.h"
#include "store/NameList.h"

#include <QTest>

namespace {

using Cards = RegistryWalk::Cards;

struct Studio : TestStudio
{
    explicit Studio(const QString &fixture = QStringLiteral("accounts-numbering"))
        : TestStudio(fixture)
    {
        session.registry().load();
    }
    // "name:job" for every card worked on.
    QStringList walk(NameKind kind, Cards cards)
    {
        QStringList visited;
        RegistryWalk(session, session.registry())
            .walk(kind, cards, [&](const RegistryWalk::Visit &visit) {
                visited.append(visit.nameKey + u':' + QString::number(visit.jobNumber));
            });
        return visited;
    }
};

} // namespace

class TestRegistryWalk : public QObject
{
    Q_OBJECT

private slots:
    void theEarlyStopEndsANameAtItsFirstCardWithoutFee()
    {
        Studio s;
        // Rezev Uroze's job card 3 has no fee: card 4 is never seen.
        QCOMPARE(s.walk(NameKind::Customer, Cards::UpToFirstWithoutFee),
                 (QStringList{"Bianchi Anna:1", "Rezev Uroze:1", "Rezev Uroze:2"}));
        // The registry shows the last name and the card where its walk ended.
        const RegistryModel &registry = s.session.registry();
        QCOMPARE(registry.currentCardKey(), QStringLiteral("Rezev Uroze-schedaC"));
        QCOMPARE(registry.jobNumber(), 3);
        QCOMPARE(registry.job()[RegistryModel::Lav], QStringLiteral("perizia di stima"));
        QCOMPARE(registry.contact()[RegistryModel::Cit], QStringLiteral("Città di Castello"));
    }

    void anAllCardsWalkShowsEveryNumber()
    {
        Studio s;
        const QStringList visited = s.walk(NameKind::Customer, Cards::All);
        QCOMPARE(visited.size(), 200);
        QVERIFY(visited.contains(QStringLiteral("Rezev Uroze:4")));
        QCOMPARE(s.session.registry().jobNumber(), 100);

        RegistryWalk walk(s.session, s.session.registry());
        QStringList fees;
        walk.walk(NameKind::Supplier, Cards::All, [&](const RegistryWalk::Visit &visit) {
            if (walk.exists(visit.jobCardName()))
                fees.append(visit.job[RegistryModel::Onor]);
            QCOMPARE(walk.exists(visit.jobCardName()), !visit.job[RegistryModel::Lav].isEmpty());
        });
        QCOMPARE(fees, QStringList{"300,00"});
        QCOMPARE(s.session.registry().currentKind(), NameKind::Supplier);
    }

    void theLastFourOfAFullListAreReachedOnTheLastPage()
    {
        Studio s{QString()};
        NameList customers;
        NameList suppliers;
        for (int i = 1; i <= NameList::capacity; ++i)
            customers.append(QStringLiteral("Cliente %1").arg(i, 4, 10, QLatin1Char('0')));
        const DataFolder &folder = s.session.dataFolder();
        QVERIFY(RegistryFiles::writeLists(folder, customers, suppliers));
        CardFields contact;
        contact[RegistryModel::Nom] = QStringLiteral("Cliente 1000");
        QVERIFY(RegistryFiles::writeContactCard(folder, contact[RegistryModel::Nom], contact));
        CardFields job;
        job[RegistryModel::Onor] = QStringLiteral("100,00");
        QVERIFY(
            RegistryFiles::writeJobCard(folder, QStringLiteral("Cliente 1000-schedaC"), 1, job));
        s.session.registry().load();

        // Names whose contact card cannot be read have no job cards.
        QCOMPARE(s.walk(NameKind::Customer, Cards::UpToFirstWithoutFee),
                 QStringList{"Cliente 1000:1"});
        const RegistryModel &registry = s.session.registry();
        QCOMPARE(registry.scrollPosition(NameKind::Customer), 996);
        QCOMPARE(registry.selectedRow(), 5);
        QCOMPARE(registry.currentPosition(), 1000);
        QCOMPARE(registry.jobNumber(), 2);
    }

    void anEmptyListLeavesTheRegistryAlone()
    {
        Studio s{QString()};
        QVERIFY(s.walk(NameKind::Customer, Cards::All).isEmpty());
        QVERIFY(s.session.registry().currentCardKey().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRegistryWalk)
#include "tst_registrywalk.moc"
