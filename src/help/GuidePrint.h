#pragma once

#include <QString>

class DocumentOpener;
class Workspace;

// The documents of the help: one guide (stampaguida), and the whole guide,
// every guide in the summary's order, which is also kept as a file.
namespace GuidePrint {

// Composes the guide with its title (the help name) and text (the help
// text) and hands it to the user.
void stampaguida(Workspace &workspace, const QString &helpName, const QString &helpText);

// "Gestrum-guida.docx": the file the whole guide is kept in.
QString wholeGuideFileName(const Workspace &workspace);

// Composes the whole guide, saves it in the installation folder replacing
// an earlier one (in the documents folder of the data folder when the
// installation folder cannot be written, and then the user is told where)
// and opens it with the desktop's word processor. Returns the saved file,
// empty when it could not be kept.
QString printWholeGuide(Workspace &workspace, DocumentOpener &opener,
                        const QString &installationFolder);

} // namespace GuidePrint
