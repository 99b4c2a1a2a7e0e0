#include "DocxBody.h"
#include "PrintingStudio.h"

#include "docout/DocumentBuilder.h"
#include "registry/RegistryModel.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

using Body = DocxBody;
using BodyParagraph = DocxBody::Paragraph;

struct Printing : PrintingStudio
{
    // The last document written, read back.
    Body written() const { return DocxBody::ofFile(opener.opened().last()); }
};

const QStringList &letterhead = PrintingStudio::letterhead;

void compareLetterhead(const Body &body)
{
    QCOMPARE(body.texts().mid(0, letterhead.size()), letterhead);
    for (int line = 0; line < letterhead.size(); ++line)
        QCOMPARE(body.paragraphs.at(line).size, line < 4 ? 12.0 : 10.0);
}

// Runs a program of poppler or LibreOffice; its standard output, empty when
// it failed.
QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(180000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

} // namespace

class TestPrintedDocx : public QObject
{
    Q_OBJECT

private slots:
    void customerListReadsBackWithItsSizesAndTable()
    {
        Printing p;
        QCOMPARE(p.prints.nameList(NameKind::Customer).status, OutputResult::Status::Opened);
        const Body body = p.written();
        QVERIFY2(body.error.isEmpty(), qPrintable(body.error));
        compareLetterhead(body);
        const BodyParagraph heading = body.paragraphs.at(letterhead.size() + 2);
        QCOMPARE(heading.text, QStringLiteral("ELENCO DEI CLIENTI ARCHIVIATI"));
        QCOMPARE(heading.size, 16.0);
        QCOMPARE(body.tables.size(), 1);
        QCOMPARE(body.tables[0].size, 10.0);
        QCOMPARE(body.tables[0].texts(),
                 (QList<QStringList>{{"progressivo", "numero cliente", "denominazione cliente"},
                                     {" 1", "1", "Bianchi"},
                                     {" 2", "3", "Conti Edilizia"},
                                     {" 3", "2", "Rezev Uroze"}}));
    }

    void contactCardWithMarkupQuotesAccentsAndAFormFeedReadsBack()
    {
        Printing p;
        p.open(NameKind::Customer, QStringLiteral("Rezev Uroze"));
        const QString address = QStringLiteral("via \"Larga\" & <Corso> 5, Forlì");
        p.session.registry().setContactField(RegistryModel::Ind, address);
        p.session.registry().setContactField(RegistryModel::Em, QStringLiteral("uno\fdue"));
        p.prints.contactCard();

        const Body body = p.written();
        QVERIFY2(body.error.isEmpty(), qPrintable(body.error));
        compareLetterhead(body);
        QVERIFY(std::any_of(
            body.paragraphs.cbegin(), body.paragraphs.cend(), [](const BodyParagraph &paragraph) {
                return paragraph.text == QStringLiteral("SCHEDA ARCHIVIATA DEL CLIENTE") &&
                       paragraph.size == 14;
            }));
        const DocxBody::Table table = body.tables.first();
        QCOMPARE(table.size, 12.0);
        QCOMPARE(table.rows.size(), 11);
        QCOMPARE(table.texts()[3], (QStringList{"indirizzo", address}));
        QCOMPARE(table.texts()[10], (QStringList{"indirizzo email", "uno\rdue"}));
    }

    // The word processor reads what we write: converted to PDF, the texts
    // are there in order on the pages expected.
    void libreOfficeReadsTheListAndTheJobCards()
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (soffice.isEmpty() || pdftotext.isEmpty())
            QSKIP("LibreOffice Writer (soffice) and poppler-utils are not installed");
        Printing p;
        p.prints.nameList(NameKind::Customer);
        p.open(NameKind::Customer, QStringLiteral("Rezev Uroze"));
        p.prints.jobCards();
        // A justified text and a page break, as the letters and results print them.
        DocumentBuilder &letter = p.session.documents();
        letter.start(QStringLiteral("lettera di prova"));
        letter.setFont(QStringLiteral("Times New Roman"), 12);
        letter.alignParagraph(Alignment::Justified);
        letter.type(
            QString(40, u' ').replace(u' ', QStringLiteral("Testo giustificato della lettera. ")) +
            QStringLiteral("\rprima pagina\fseconda pagina"));
        letter.finish();

        QTemporaryDir out;
        QTemporaryDir profile;
        // Pages: 0 where the page count depends on the fonts the system has.
        const struct
        {
            QString docx;
            QStringList texts;
            int pages;
        } documents[] = {
            {p.opener.opened().at(0),
             {"Studio Tecnico Rossi", "ELENCO DEI CLIENTI ARCHIVIATI", "progressivo", "Bianchi",
              "Conti Edilizia", "Rezev Uroze"},
             1},
            {p.opener.opened().at(1),
             {"sito: www.studiorossi.it", "SCHEDA LAVORO N. 1- CLIENTE Rezev Uroze",
              "rilievo topografico", "SCHEDA LAVORO N. 2- CLIENTE Rezev Uroze",
              "progetto di ampliamento"},
             0},
            {p.opener.opened().at(2), {"Testo giustificato", "prima pagina", "seconda pagina"}, 2},
        };
        for (const auto &document : documents) {
            QVERIFY(!run(soffice, {QStringLiteral("-env:UserInstallation=file://") + profile.path(),
                                   QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                   QStringLiteral("pdf"), QStringLiteral("--outdir"), out.path(),
                                   document.docx})
                         .isNull());
            const QString pdf =
                out.filePath(QFileInfo(document.docx).completeBaseName() + QStringLiteral(".pdf"));
            const QString text = QString::fromUtf8(
                run(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
            qsizetype at = 0;
            for (const QString &expected : document.texts) {
                const qsizetype found = text.indexOf(expected, at);
                QVERIFY2(found >= 0, qPrintable(expected + u'\n' + text));
                at = found + expected.size();
            }
            if (document.pages == 0)
                continue;
            const QString info = QString::fromUtf8(
                run(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {pdf}));
            QVERIFY2(info.contains(
                         QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(document.pages))),
                     qPrintable(info));
        }
    }
};

QTEST_GUILESS_MAIN(TestPrintedDocx)
#include "tst_printeddocx.moc"
