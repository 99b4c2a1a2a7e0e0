#include "shell/ui/DesktopWebBrowser.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopWebBrowser::open(const QString &address)
{
    return QDesktopServices::openUrl(QUrl(address));
}
