#include "help/GuidePrint.h"

#include "docout/DocumentBuilder.h"
#include "docout/DocumentOpener.h"
#include "help/Guides.h"
#include "shell/Dialogs.h"
#include "shell/Workspace.h"

#include <QDir>

namespace {

const QString cr = QStringLiteral("\r");
const QString font = QStringLiteral("Century Gothic");

// The product title and the subtitle that open every help document.
void typeHeading(DocumentBuilder &document, const StartupValues &values)
{
    document.setFontName(font);
    document.setFontSize(20);
    document.type(values.productTitle + cr);
    document.setFontSize(16);
    document.type(values.subtitle + cr + cr + cr);
}

QString guideHeading(const QString &title)
{
    return QStringLiteral("Guida: ") + title;
}

bool saveIn(DocumentBuilder &document, const QString &folder, const QString &fileName)
{
    return QDir().mkpath(folder) && document.save(QDir(folder).absoluteFilePath(fileName));
}

} // namespace

namespace GuidePrint {

void stampaguida(Workspace &workspace, const QString &helpName, const QString &helpText)
{
    DocumentBuilder &document = workspace.documents();
    document.start(QStringLiteral("guida ") + helpName.trimmed());
    typeHeading(document, workspace.values());
    document.type(guideHeading(helpName) + cr + cr);
    document.setFontSize(12);
    document.type(helpText + cr);
    document.alignDocument(Alignment::Justified);
    document.finish();
}

QString wholeGuideFileName(const Workspace &workspace)
{
    return workspace.values().productTitle + QStringLiteral("-guida.docx");
}

QString printWholeGuide(Workspace &workspace, DocumentOpener &opener,
                        const QString &installationFolder)
{
    DocumentBuilder &document = workspace.documents();
    document.start(QStringLiteral("guida completa"));
    typeHeading(document, workspace.values());
    bool first = true;
    for (const Guides::Guide &guide : Guides::all()) {
        document.type(guideHeading(guide.title) + cr + cr);
        if (first)
            document.setFontSize(12);
        first = false;
        document.type(Guides::text(guide.window) + cr + cr);
    }
    document.alignDocument(Alignment::Justified);

    const QString fileName = wholeGuideFileName(workspace);
    const QString title = workspace.values().helpTitle;
    Dialogs &dialogs = workspace.dialogs();
    QString path = QDir(installationFolder).absoluteFilePath(fileName);
    if (!saveIn(document, installationFolder, fileName)) {
        const QString documents = workspace.dataFolder().path() + QStringLiteral("/documenti");
        path = QDir(documents).absoluteFilePath(fileName);
        if (!saveIn(document, documents, fileName)) {
            // Not kept anywhere: handed over as any other document, which
            // tells the user when that fails too.
            document.finish();
            return QString();
        }
        dialogs.message(Dialogs::Icon::Information, title,
                        QStringLiteral("La cartella del programma non consente la scrittura: "
                                       "la guida completa è stata salvata in \"%1\".")
                            .arg(QDir::toNativeSeparators(path)));
    }
    if (!opener.open(path))
        dialogs.message(Dialogs::Icon::Exclamation, title,
                        QStringLiteral("La guida completa è stata salvata in \"%1\" ma non è "
                                       "stato possibile aprirla: aprirla con il programma di "
                                       "videoscrittura.")
                            .arg(QDir::toNativeSeparators(path)));
    return path;
}

} // namespace GuidePrint
