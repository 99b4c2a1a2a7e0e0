#include "Fixtures.h"
#include "TestStudio.h"

#include "registry/RegistryModel.h"
#include "settings/StudioSettingsModel.h"
#include "store/FiscalFiles.h"

#include <QTest>

// The companion files that hold the electronic invoice's data of the studio
// and of each name, beside the files whose formats stay as they are.
class TestFiscalFiles : public QObject
{
    Q_OBJECT

private slots:
    void studioDataAreSavedAndReadWithTheSettings()
    {
        TestStudio s(QStringLiteral("settings-full"));
        StudioSettingsModel model(s.session);
        model.load();
        QCOMPARE(model.fiscal(), StudioFiscalData{});
        const QByteArray settingsBefore =
            Fixtures::readBytes(s.dir->filePath(QStringLiteral("Gestrum-studio")));
        // Saving a studio that gave no such data writes no companion file.
        QVERIFY(model.save());
        QVERIFY(!s.session.dataFolder().exists(FiscalFiles::studioFileName()));

        const StudioFiscalData data{QStringLiteral("RF19"),    QStringLiteral("65121"),
                                    QStringLiteral("PE"),      QStringLiteral("TC03"),
                                    QStringLiteral("persona"), QStringLiteral("MP05")};
        model.setFiscal(data);
        QVERIFY(model.save());
        QCOMPARE(Fixtures::readBytes(s.dir->filePath(QStringLiteral("Gestrum-studio-datife"))),
                 QByteArray("\"RF19\",\"65121\",\"PE\",\"TC03\",\"persona\",\"MP05\"\r\n"));
        QCOMPARE(Fixtures::readBytes(s.dir->filePath(QStringLiteral("Gestrum-studio"))),
                 settingsBefore);

        model.clear();
        QCOMPARE(model.fiscal(), StudioFiscalData{});
        model.readFile();
        QCOMPARE(model.fiscal(), data);
    }

    void aNamesDataAreSavedWithItsContactCard()
    {
        TestStudio s(QStringLiteral("accounts-numbering"));
        RegistryModel &registry = s.session.registry();
        registry.load();
        // Rezev Uroze (row 2) has its data in the fixture.
        registry.select(NameKind::Customer, 2);
        QCOMPARE(registry.fiscal().kind, CustomerKind::Business);
        QCOMPARE(registry.fiscal().codiceDestinatario, QStringLiteral("ABC1234"));
        const QByteArray cardBefore =
            Fixtures::readBytes(s.dir->filePath(QStringLiteral("Gestrum-Rezev Uroze")));

        CustomerFiscalData changed = registry.fiscal();
        changed.kind = CustomerKind::Consumer;
        changed.codiceDestinatario.clear();
        changed.pec = QStringLiteral("rezev@pec.example.it");
        registry.setFiscal(changed);
        registry.saveChanges();
        QCOMPARE(Fixtures::readBytes(s.dir->filePath(QStringLiteral("Gestrum-Rezev Uroze-datife"))),
                 QByteArray("\"consumatore\",\"\",\"rezev@pec.example.it\",\"06012\",\"PG\"\r\n"));
        QCOMPARE(Fixtures::readBytes(s.dir->filePath(QStringLiteral("Gestrum-Rezev Uroze"))),
                 cardBefore);

        // Bianchi Anna has none: her card is saved alone, and shows none.
        registry.select(NameKind::Customer, 1);
        QCOMPARE(registry.fiscal(), CustomerFiscalData{});
        registry.saveChanges();
        QVERIFY(!s.session.dataFolder().exists(
            FiscalFiles::customerFileName(QStringLiteral("Bianchi Anna"))));
        registry.select(NameKind::Customer, 2);
        QCOMPARE(registry.fiscal(), changed);
        registry.clearCard();
        QCOMPARE(registry.fiscal(), CustomerFiscalData{});
    }

    void unknownKindsReadAsUnmarked()
    {
        QCOMPARE(FiscalFiles::kindOf(QStringLiteral("consumatore")), CustomerKind::Consumer);
        QCOMPARE(FiscalFiles::kindOf(QStringLiteral("impresa")), CustomerKind::Business);
        QCOMPARE(FiscalFiles::kindOf(QStringLiteral("altro")), CustomerKind::Unmarked);
        QCOMPARE(FiscalFiles::kindOf(QString()), CustomerKind::Unmarked);
    }
};

QTEST_GUILESS_MAIN(TestFiscalFiles)
#include "tst_fiscalfiles.moc"
