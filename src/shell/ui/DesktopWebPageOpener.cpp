#include "shell/ui/DesktopWebPageOpener.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopWebPageOpener::open(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && !url.scheme().isEmpty() && QDesktopServices::openUrl(url);
}
