#pragma once

class QString;

// Opens a web address in the desktop's browser (Link). Whether the page
// opened is the desktop's business: nobody looks at the answer.
class WebBrowser
{
public:
    virtual ~WebBrowser() = default;

    // False when the desktop could not open the address.
    virtual bool open(const QString &address) = 0;
};
