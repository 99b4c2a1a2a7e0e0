#pragma once

#include "shell/FrameTable.h"

#include <QList>
#include <QString>

class Session;
class WindowManager;

// The working windows that exist, each made on its model from the session.
// A window not registered here does not exist yet: the entries that lead to
// it stay disabled.
namespace WindowCatalogue {

// The windows built so far.
QList<WindowId> built();

// Registers the windows given (by default every window built). The registry
// is opened as at start-up the first time its window is made, and its checks
// become the way to the windows of the open job card.
void registerWindows(WindowManager &windows, Session &session,
                     const QList<WindowId> &which = built());

// Registers the help: the guides, the summary, the tip of the day and the
// about box. The whole guide is kept in the installation folder; the tips
// are read from the file at tipsPath.
void registerHelp(WindowManager &windows, Session &session, const QString &installationFolder,
                  const QString &tipsPath);

} // namespace WindowCatalogue
