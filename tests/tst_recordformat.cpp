#include "FailingDevice.h"

#include "store/RecordReader.h"
#include "store/RecordWriter.h"

#include <QBuffer>
#include <QTest>

class TestRecordFormat : public QObject
{
    Q_OBJECT

private:
    static QByteArray written(const std::function<void(RecordWriter &)> &writing)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        RecordWriter writer(&buffer);
        writing(writer);
        return bytes;
    }

    static QStringList readTexts(QByteArray bytes, int count)
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        RecordReader reader(&buffer);
        QStringList values;
        for (int i = 0; i < count; ++i) {
            QString value;
            if (!reader.readText(value))
                break;
            values.append(value);
        }
        return values;
    }

private slots:
    void writesEveryKindOfValue()
    {
        const QByteArray bytes = written([](RecordWriter &w) {
            w.number(qint64(2)).text(QStringLiteral("Rezev Uroze")).text(QString()).endRecord();
            w.number(-1.5).boolean(true).boolean(false).date(QDate(2007, 3, 5)).unassigned();
            w.text(QStringLiteral("x")).endRecord();
        });
        QCOMPARE(
            bytes,
            QByteArray("2,\"Rezev Uroze\",\"\"\r\n-1.5,#TRUE#,#FALSE#,#2007-03-05#,,\"x\"\r\n"));
    }

    void readsValues_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("three lines") << QByteArray("2\r\n1,\"Rezev Uroze\"\r\n2,\"Bianchi\"\r\n")
                                     << QStringList{"2", "1", "Rezev Uroze", "2", "Bianchi"};
        QTest::newRow("one line") << QByteArray("2,1,\"Rezev Uroze\",2,\"Bianchi\"\r\n")
                                  << QStringList{"2", "1", "Rezev Uroze", "2", "Bianchi"};
        QTest::newRow("blanks before unquoted values")
            << QByteArray("  7,\t 8 ,\"  a b \"\r\n") << QStringList{"7", "8", "  a b "};
        QTest::newRow("comma inside quotes")
            << QByteArray("\"Verdi, Luigi\",\"x\"\r\n") << QStringList{"Verdi, Luigi", "x"};
        QTest::newRow("line break inside quotes") << QByteArray("\"riga 1\r\nriga 2\",\"fine\"\r\n")
                                                  << QStringList{"riga 1\r\nriga 2", "fine"};
        QTest::newRow("unassigned values")
            << QByteArray("\"a\",,\"b\",\r\n\"c\"\r\n") << QStringList{"a", "", "b", "", "c"};
        QTest::newRow("bare line feeds") << QByteArray("1\n\"a\"\n") << QStringList{"1", "a"};
        QTest::newRow("text after the closing quote is dropped")
            << QByteArray("\"a\"xyz,\"b\"\r\n") << QStringList{"a", "b"};
    }

    void readsValues()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, values);
        QCOMPARE(readTexts(bytes, 100), values);
    }

    void windows1252SurvivesARoundTrip()
    {
        const QString text = QStringLiteral("città è € “virgolette” àèìòù");
        const QByteArray bytes = written([&](RecordWriter &w) { w.text(text).endRecord(); });
        QCOMPARE(bytes,
                 QByteArray("\"citt\xe0 \xe8 \x80 \x93virgolette\x94 \xe0\xe8\xec\xf2\xf9\"\r\n"));
        QCOMPARE(readTexts(bytes, 1), QStringList{text});
    }

    // Bytes the code page leaves undefined, met in files written by other
    // programs, come back as they were.
    void undefinedBytesSurviveARoundTrip()
    {
        const QByteArray bytes("\"a\x81"
                               "b\x8d"
                               "c\x8f"
                               "d\x90"
                               "e\x9d\"\r\n");
        const QStringList texts = readTexts(bytes, 1);
        QCOMPARE(texts.size(), 1);
        QCOMPARE(written([&](RecordWriter &w) { w.text(texts.first()).endRecord(); }), bytes);
    }

    // The writer never stores one character as another: a text the code
    // page cannot hold fails the write.
    void aCharacterOutsideTheCodePageFailsTheWrite()
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        RecordWriter writer(&buffer);
        writer.text(QStringLiteral("Dvořák")).endRecord();
        QVERIFY(!writer.ok());
        QVERIFY(!bytes.contains('?'));
    }

    void doubleQuoteIsStoredAsClosingQuoteWithoutShifting()
    {
        const QByteArray bytes = written([](RecordWriter &w) {
            w.text(QStringLiteral("ditta \"La Rosa\" srl"))
                .text(QStringLiteral("dopo"))
                .endRecord();
        });
        QCOMPARE(readTexts(bytes, 2),
                 (QStringList{QStringLiteral("ditta ”La Rosa” srl"), QStringLiteral("dopo")}));
    }

    void integersAndBooleans()
    {
        QByteArray bytes("12,\"x\",#TRUE#,abc\r\n");
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        RecordReader reader(&buffer);
        int n = 0;
        QVERIFY(reader.readInteger(n));
        QCOMPARE(n, 12);
        QVERIFY(reader.skip());
        bool flag = false;
        QVERIFY(reader.readBoolean(flag));
        QVERIFY(flag);
        QVERIFY(!reader.readInteger(n));
        QString text;
        QVERIFY2(!reader.readText(text), "a failed reader stays failed");
    }

    void damagedDataFailsLikeAShortFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("valuesRead");
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("truncated") << QByteArray("\"a\",\"b\",") << 2;
        QTest::newRow("quote never closed") << QByteArray("\"a\",\"never closed") << 2;
        QTest::newRow("binary") << QByteArray("\x00\xff\x01,\x02\"", 7) << 2;
        QByteArray huge(RecordReader::maxValueLength + 10, 'x');
        QTest::newRow("value longer than any real one") << huge << 0;
        QTest::newRow("quoted value longer than any real one") << QByteArray("\"" + huge) << 0;
    }

    void damagedDataFailsLikeAShortFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, valuesRead);
        QCOMPARE(readTexts(bytes, 10).size(), valuesRead);
    }

    void writerReportsAFailingDevice()
    {
        FailingDevice device(10);
        RecordWriter writer(&device);
        writer.text(QStringLiteral("abc")).endRecord();
        QVERIFY(writer.ok());
        writer.text(QStringLiteral("abcdefgh")).endRecord();
        QVERIFY(!writer.ok());
    }
};

QTEST_GUILESS_MAIN(TestRecordFormat)
#include "tst_recordformat.moc"
