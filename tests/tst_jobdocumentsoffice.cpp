#include "PrintingStudio.h"

#include "accounts/LedgerDocuments.h"
#include "accounts/LedgerModel.h"
#include "letters/LetterBookModel.h"
#include "phases/PhaseSheetModel.h"
#include "registry/RegistryModel.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

// Runs a program; its standard output, empty when it failed.
QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(240000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

} // namespace

// The word processor reads the documents of a job card as we write them:
// converted to PDF, their texts stand there in order.
class TestJobDocumentsOffice : public QObject
{
    Q_OBJECT

private slots:
    void libreOfficeReadsPhasesLetterReminderAndLedger()
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (soffice.isEmpty() || pdftotext.isEmpty())
            QSKIP("LibreOffice Writer (soffice) and poppler-utils are not installed");
        PrintingStudio p(QStringLiteral("job-windows"));
        p.open(NameKind::Customer, QStringLiteral("Rezev Uroze"));

        PhaseSheetModel &phases = p.session.phases();
        phases.fill();
        phases.setPhase(1, QStringLiteral("rilievo"));
        phases.setHours(1, QStringLiteral("40"));
        phases.print();

        LetterBookModel &letters = p.session.letterBook();
        letters.fill();
        letters.setNewPart(LetterBookModel::Text,
                           QStringLiteral("Primo paragrafo della lettera.\r\nSecondo paragrafo."));
        letters.printNew();

        LedgerModel &ledger = p.session.ledger();
        ledger.fill();
        ledger.setIncomeValue(1, LedgerModel::Acc, QStringLiteral("500,00"));
        ledger.setIncomeValue(1, LedgerModel::Datacc, QStringLiteral("01/02/07"));
        ledger.setOutgoingValue(1, LedgerModel::Sp, QStringLiteral("30,00"));
        LedgerDocuments documents(p.session, ledger);
        documents.remindInWord();
        documents.print();

        const QStringList docx = p.opener.opened();
        QCOMPARE(docx.size(), 4);
        const QList<QStringList> expected = {
            {"Studio Tecnico Rossi", "gestione delle fasi lavorative", "fase lavorativa", "rilievo",
             "40,00", "totale costi", "1.600,00", "resto", "-100,00", "Attenzione"},
            {"Studio Tecnico Rossi", "data,", "Spett/le sig.", "Oggetto: rilievo topografico",
             "Primo paragrafo", "Secondo paragrafo", "Distinti saluti"},
            {"Studio Tecnico Rossi", "Oggetto: sollecito di pagamento", "acconto in euro", "500,00",
             "totale", "500,00", "1.000,00", "Distinti saluti"},
            {"Studio Tecnico Rossi", "cliente - scheda lavoro n. 1 - entrate", "importo", "500,00",
             "onorario", "1.500,00", "note", "uscite", "tipologia di spesa", "30,00"},
        };
        QTemporaryDir out;
        QTemporaryDir profile;
        QVERIFY(!run(soffice,
                     QStringList{QStringLiteral("-env:UserInstallation=file://") + profile.path(),
                                 QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                 QStringLiteral("pdf"), QStringLiteral("--outdir"), out.path()} +
                         docx)
                     .isNull());
        for (int d = 0; d < docx.size(); ++d) {
            const QString pdf =
                out.filePath(QFileInfo(docx.at(d)).completeBaseName() + QStringLiteral(".pdf"));
            const QString text = QString::fromUtf8(
                run(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
            qsizetype at = 0;
            for (const QString &wanted : expected.at(d)) {
                const qsizetype found = text.indexOf(wanted, at);
                QVERIFY2(found >= 0, qPrintable(wanted + u'\n' + text));
                at = found + wanted.size();
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestJobDocumentsOffice)
#include "tst_jobdocumentsoffice.moc"
