#pragma once

#include "shell/WebBrowser.h"

// Opens web addresses with the desktop's default browser.
class DesktopWebBrowser : public WebBrowser
{
public:
    bool open(const QString &address) override;
};
