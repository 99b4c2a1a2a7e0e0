#pragma once

class QString;

// Opens a web address in the desktop's default browser.
class WebPageOpener
{
public:
    virtual ~WebPageOpener() = default;

    // False when the desktop could not open the address.
    virtual bool open(const QString &address) = 0;
};
