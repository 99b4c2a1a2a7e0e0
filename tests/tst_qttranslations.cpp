#include "shell/ui/QtTranslations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// The file dialog of "&Elimina..." is Qt's own: once the translations are
// loaded it reads Italian like the rest of the program.
class TestQtTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QtTranslations::installItalian(*qApp)); }

    void fileDialogReadsItalian_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("open") << QStringLiteral("open") << QStringLiteral("Apri");
        QTest::newRow("cancel") << QStringLiteral("cancel") << QStringLiteral("Annulla");
        QTest::newRow("look in") << QStringLiteral("lookInLabel") << QStringLiteral("Cerca in:");
        QTest::newRow("file name")
            << QStringLiteral("fileNameLabel") << QStringLiteral("Nome del file:");
    }

    void fileDialogReadsItalian()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFileDialog dialog(nullptr, QStringLiteral("Elimina"), QDir::tempPath());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.show();
        auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QVERIFY(buttons);
        QString shown;
        if (control == QLatin1String("open"))
            shown = buttons->button(QDialogButtonBox::Open)->text();
        else if (control == QLatin1String("cancel"))
            shown = buttons->button(QDialogButtonBox::Cancel)->text();
        else
            shown = dialog.findChild<QLabel *>(control)->text();
        QCOMPARE(shown.remove(u'&'), text);
    }
};

QTEST_MAIN(TestQtTranslations)
#include "tst_qttranslations.moc"
