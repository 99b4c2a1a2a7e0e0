#pragma once

#include "shell/WebPageOpener.h"

// Opens web addresses with the desktop's default browser.
class DesktopWebPageOpener : public WebPageOpener
{
public:
    bool open(const QString &address) override;
};
