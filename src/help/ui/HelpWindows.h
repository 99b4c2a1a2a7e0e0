#pragma once

#include <QString>

class DocumentOpener;
class WindowManager;

// The windows of the help: the fourteen guides, the summary, the tip of the
// day and the about box, each made when first needed.
namespace HelpWindows {

// The whole guide is opened with the opener and kept in the installation
// folder; the tips are read from the file at tipsPath.
void registerWindows(WindowManager &windows, DocumentOpener &opener,
                     const QString &installationFolder, const QString &tipsPath);

} // namespace HelpWindows
