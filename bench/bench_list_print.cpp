// Times the customer-list print of a full list: composing the document of
// 1000 names (letterhead, heading, a table of 1001 rows) and writing it as a
// .docx file in the documents folder.
//   bench_list_print [folder] [--repeat R]
// Without a folder it writes 1000 customers and the studio settings into a
// temporary folder first.

#include "BenchSupport.h"

#include "app/Session.h"
#include "docout/DocumentComposer.h"
#include "docout/DocxWriter.h"
#include "registry/RegistryModel.h"
#include "registry/RegistryPrints.h"
#include "settings/StudioSettingsModel.h"
#include "store/DataFolder.h"
#include "store/NameList.h"
#include "store/RegistryFiles.h"
#include "store/StudioFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <functional>

namespace {

bool writeSampleFolder(const DataFolder &folder)
{
    NameList customers;
    for (int i = 1; i <= NameList::capacity; ++i)
        customers.append(
            QStringLiteral("Cliente %1 Società di ingegneria").arg(i, 4, 10, QChar(u'0')));
    StudioSettings studio;
    studio.rag = QStringLiteral("ing.");
    studio.nom = QStringLiteral("Bianchi Mario");
    studio.ind = QStringLiteral("via Nazionale 12");
    studio.cit = QStringLiteral("Pescara");
    studio.cod = QStringLiteral("BNCMRA68D21G482U");
    studio.piv = QStringLiteral("11621540647");
    studio.fasi = QStringList{QStringLiteral("rilievo")};
    return RegistryFiles::writeLists(folder, customers, NameList()) &&
           StudioFile::write(folder, studio);
}

// Median and extremes of `repeat` timed runs after one warm-up run.
void report(QTextStream &out, const QString &what, int repeat, const std::function<void()> &work)
{
    work();
    QList<qint64> times;
    QElapsedTimer timer;
    for (int i = 0; i < repeat; ++i) {
        timer.start();
        work();
        times.append(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    out << QStringLiteral("%1 min %2 ms, median %3 ms, max %4 ms\n")
               .arg(what, -44)
               .arg(milliseconds(times.first()), 8)
               .arg(milliseconds(times.at(times.size() / 2)), 8)
               .arg(milliseconds(times.last()), 8);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    const BenchArguments arguments = BenchArguments::parse(app.arguments(), 10);
    const int repeat = arguments.repeat;
    QString folderPath = arguments.folderPath;
    QTemporaryDir generated;
    if (folderPath.isEmpty()) {
        folderPath = generated.path();
        if (!writeSampleFolder(DataFolder(folderPath))) {
            QTextStream(stderr) << "cannot write the sample folder\n";
            return 1;
        }
    }

    SilentDialogs dialogs;
    NoOpener opener;
    NoBrowser browser;
    const WrittenDocuments written(folderPath);
    Session session(folderPath, dialogs, opener, browser);
    session.registry().load();
    StudioSettingsModel &studio = session.studioSettings();
    studio.load();
    const int names = session.registry().list(NameKind::Customer).count();
    out << folderPath << ": " << names << " customers, " << repeat
        << " repetitions after one warm-up run\n";

    RegistryPrints prints(session, session.registry());
    report(out, QStringLiteral("customer list: compose and write .docx"), repeat,
           [&] { prints.nameList(NameKind::Customer); });
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("elenco.docx"));
    report(out, QStringLiteral("customer list: write .docx only"), repeat,
           [&] { DocxWriter::write(session.composer().document(), path); });
    return 0;
}
