#include "Fixtures.h"
#include "PrintingStudio.h"

#include "accounts/LedgerModel.h"
#include "docout/DocumentBuilder.h"
#include "einvoice/EInvoiceFolder.h"
#include "phases/PhaseSheetModel.h"
#include "registry/RegistryModel.h"
#include "store/DataFolder.h"
#include "store/FileNames.h"
#include "store/FiscalFiles.h"
#include "store/WebAddressFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray outsideContent("another program's file\r\n");

// A file outside the data folder, and a link to it in the data folder.
struct LinkedOutside
{
    LinkedOutside(const QString &linkPath)
        : link(linkPath), target(outside.filePath(QStringLiteral("outside")))
    {
        Fixtures::writeBytes(target, outsideContent);
        QFile::link(target, link);
    }
    // The target untouched, the link replaced by a regular file.
    void verifyReplaced() const
    {
        QCOMPARE(Fixtures::readBytes(target), outsideContent);
        QVERIFY(!QFileInfo(link).isSymLink());
        QVERIFY(QFileInfo(link).isFile());
        QVERIFY(Fixtures::readBytes(link) != outsideContent);
    }

    QTemporaryDir outside;
    QString link;
    QString target;
};

} // namespace

class TestSymlinks : public QObject
{
    Q_OBJECT

private slots:
    // Every data file is written through the data folder.
    void aDataFileLinkIsReplacedNotWrittenThrough_data()
    {
        QTest::addColumn<QString>("fileName");
        const QString job = FileNames::jobCard(
            FileNames::cardKey(QStringLiteral("Rezev Uroze"), NameKind::Customer), 1);
        const QStringList names = {FileNames::customerList(),
                                   FileNames::supplierList(),
                                   FileNames::studio(),
                                   FileNames::contactCard(QStringLiteral("Rezev Uroze")),
                                   job,
                                   FileNames::income(job),
                                   FileNames::outgoings(job),
                                   FileNames::phases(job),
                                   FileNames::letters(job),
                                   FiscalFiles::studioFileName(),
                                   FiscalFiles::customerFileName(QStringLiteral("Rezev Uroze")),
                                   WebAddressFile::fileName()};
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << name;
    }
    void aDataFileLinkIsReplacedNotWrittenThrough()
    {
        QFETCH(QString, fileName);
        QTemporaryDir data;
        const DataFolder folder(data.path());
        LinkedOutside linked(folder.filePath(fileName));
        QVERIFY(folder.writeBytes(fileName, QByteArrayLiteral("\"nuovo\"\r\n")));
        linked.verifyReplaced();
        QCOMPARE(Fixtures::readBytes(folder.filePath(fileName)), QByteArray("\"nuovo\"\r\n"));
    }

    void theLedgerOfALinkedIncomeFileLeavesTheTargetAlone()
    {
        PrintingStudio p(QStringLiteral("job-windows"));
        LinkedOutside linked(
            p.dir->filePath(QStringLiteral("Gestrum-Rezev Uroze-schedaC 1entrate")));
        p.open(NameKind::Customer, QStringLiteral("Rezev Uroze"));
        LedgerModel &ledger = p.session.ledger();
        ledger.fill();
        ledger.setIncomeValue(1, LedgerModel::Acc, QStringLiteral("500,00"));
        ledger.setIncomeValue(1, LedgerModel::Datacc, QStringLiteral("01/02/07"));
        QVERIFY(ledger.saveIncome());
        linked.verifyReplaced();

        LinkedOutside phases(p.dir->filePath(QStringLiteral("Gestrum-Rezev Uroze-schedaC 1fasi")));
        p.session.phases().fill();
        QVERIFY(p.session.phases().save());
        phases.verifyReplaced();
    }

    // A document whose name is a link that leads nowhere (so the name looks
    // free) is written as a regular file, the link's target not created.
    void aDocumentNameThatIsALinkIsReplaced()
    {
        PrintingStudio p(QStringLiteral("job-windows"));
        QVERIFY(QDir(p.dir->path()).mkpath(QStringLiteral("documenti")));
        QTemporaryDir outside;
        const QString target = outside.filePath(QStringLiteral("made outside.docx"));
        const QString link = p.dir->filePath(QStringLiteral("documenti/prova.docx"));
        QVERIFY(QFile::link(target, link));
        DocumentBuilder &document = p.session.documents();
        document.start(QStringLiteral("prova"));
        document.type(QStringLiteral("testo"));
        QVERIFY(document.finish().saved());
        QVERIFY(!QFile::exists(target));
        QVERIFY(!QFileInfo(link).isSymLink());
        QVERIFY(QFileInfo(link).isFile());
    }

    // The same for an electronic invoice's name.
    void anElectronicInvoiceNameThatIsALinkIsReplaced()
    {
        QTemporaryDir data;
        const EInvoiceFolder folder(data.path());
        QVERIFY(QDir().mkpath(folder.path()));
        QTemporaryDir outside;
        const QString target = outside.filePath(QStringLiteral("made outside.xml"));
        const QString name =
            EInvoiceFolder::fileName(QStringLiteral("01234567897"), QStringLiteral("00001"));
        const QString link = QDir(folder.path()).filePath(name);
        QVERIFY(QFile::link(target, link));
        QVERIFY(folder.write(name, "<fattura/>"));
        QVERIFY(!QFile::exists(target));
        QVERIFY(!QFileInfo(link).isSymLink());
        QCOMPARE(Fixtures::readBytes(link), QByteArray("<fattura/>"));
    }
};

QTEST_GUILESS_MAIN(TestSymlinks)
#include "tst_symlinks.moc"
