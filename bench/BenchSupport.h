#pragma once

// What the benchmark programs share: dialogs that show nothing, an opener
// that opens nothing, the command line "[folder] [--repeat R]", the data
// folder to time and the way times are written.

#include "SampleDataGenerator.h"

#include "docout/DocumentOpener.h"
#include "shell/Dialogs.h"
#include "shell/WebBrowser.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <memory>

// Messages vanish, questions take their default answer, file dialogs are
// cancelled.
class SilentDialogs : public Dialogs
{
public:
    void message(Icon, const QString &, const QString &) override {}
    Answer ask(Icon, const QString &, const QString &, Buttons, Answer answer) override
    {
        return answer;
    }
    QString openFile(const QString &, const QString &, const QString &, const QString &) override
    {
        return {};
    }
};

// Tells every document opened without opening it.
class NoOpener : public DocumentOpener
{
public:
    bool open(const QString &) override { return true; }
};

// The documents a benchmark writes into the data folder's "documenti",
// removed when told (untimed) and at its end: a benchmark leaves none
// behind, and every run meets the same folder (a document's name is
// numbered past the copies already there).
class WrittenDocuments
{
public:
    explicit WrittenDocuments(const QString &dataFolderPath)
        : m_folder(dataFolderPath + QStringLiteral("/documenti")), m_before(names())
    {}
    ~WrittenDocuments() { remove(); }
    WrittenDocuments(const WrittenDocuments &) = delete;
    WrittenDocuments &operator=(const WrittenDocuments &) = delete;

    void remove() const
    {
        for (const QString &name : names()) {
            if (!m_before.contains(name))
                QFile::remove(m_folder.filePath(name));
        }
    }

private:
    QStringList names() const { return m_folder.entryList(QDir::Files); }

    QDir m_folder;
    QStringList m_before;
};

class NoBrowser : public WebBrowser
{
public:
    bool open(const QString &) override { return true; }
};

// The command line of a benchmark: [folder] [--repeat R].
struct BenchArguments
{
    // Empty when no folder is named.
    QString folderPath;
    // At least 1.
    int repeat = 1;

    static BenchArguments parse(const QStringList &arguments, int defaultRepeat)
    {
        BenchArguments parsed;
        parsed.repeat = defaultRepeat;
        for (qsizetype i = 1; i < arguments.size(); ++i) {
            if (arguments[i] == QLatin1String("--repeat") && i + 1 < arguments.size())
                parsed.repeat = std::max(1, arguments[++i].toInt());
            else
                parsed.folderPath = arguments[i];
        }
        return parsed;
    }
};

// The data folder to time: the one named on the command line, or else a
// sample folder generated into `generated`, which keeps it for the run (see
// generateSampleFolder). Empty, said on stderr, when no temporary folder can
// be made.
inline QString benchDataFolder(const BenchArguments &arguments, QTextStream &out,
                               std::unique_ptr<QTemporaryDir> &generated,
                               const SampleDataGenerator::Options &options = {},
                               bool withInvoices = false)
{
    if (!arguments.folderPath.isEmpty())
        return arguments.folderPath;
    generated = generateSampleFolder(out, options, withInvoices);
    if (!generated) {
        QTextStream(stderr) << "cannot create a temporary folder\n";
        return {};
    }
    return generated->path();
}

// A time in nanoseconds written in milliseconds.
inline QString milliseconds(qint64 nanoseconds, int decimals = 2)
{
    return QString::number(double(nanoseconds) / 1e6, 'f', decimals);
}

// The best of `repeat` runs of the work, in milliseconds; `after`, untimed,
// follows each run.
inline double bestMs(int repeat, const std::function<void()> &work,
                     const std::function<void()> &after = {})
{
    double best = 1e18;
    QElapsedTimer timer;
    for (int i = 0; i < repeat; ++i) {
        timer.start();
        work();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
        if (after)
            after();
    }
    return best;
}

// The C loop "bareread" built beside the benchmarks.
inline QString bareReadBeside()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/bareread");
}

// The floor of a gathering: the C loop "bareread" (beside the benchmarks
// unless named) opens, reads whole and closes each file named (missing ones
// cost their failed open), from the data folder, and tells the best of three
// passes in milliseconds. Negative when the loop is not there or fails.
inline double bareReadFloorMs(const QString &folderPath, const QStringList &fileNames,
                              const QString &program = bareReadBeside())
{
    if (!QFile::exists(program))
        return -1;
    QByteArray input;
    for (const QString &name : fileNames)
        input += QFile::encodeName(name) + '\n';
    QProcess bare;
    bare.setWorkingDirectory(folderPath);
    bare.setProcessChannelMode(QProcess::SeparateChannels);
    bare.start(program, {});
    bare.write(input);
    bare.closeWriteChannel();
    if (!bare.waitForFinished(120000) || bare.exitCode() != 0)
        return -1;
    bool ok = false;
    const double ms = bare.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? ms : -1;
}

// A fresh session's first gathering beside the floor over the files it
// needs, timed in turns (the floor, then the gathering) so that both meet
// the machine in the same state; the best of each over `repeat` turns.
// `firstMs` starts a fresh session and times its first gathering.
struct FirstBesideFloor
{
    double first = 1e18;
    double floor = 1e18;
};
inline FirstBesideFloor firstBesideFloor(int repeat, const QString &folderPath,
                                         const QStringList &fileNames, const QString &program,
                                         const std::function<double()> &firstMs)
{
    FirstBesideFloor best;
    for (int i = 0; i < repeat; ++i) {
        const double floor = bareReadFloorMs(folderPath, fileNames, program);
        if (floor < 0)
            best.floor = -1;
        else if (best.floor >= 0)
            best.floor = std::min(best.floor, floor);
        best.first = std::min(best.first, firstMs());
    }
    return best;
}

// The peak resident memory of this process so far, in MiB.
inline double peakMemoryMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return -1;
}
