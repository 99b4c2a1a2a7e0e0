#pragma once

#include "shell/WebBrowser.h"

#include <QStringList>

// Records the web addresses the program asks the desktop to open, and
// answers as told.
class RecordingBrowser : public WebBrowser
{
public:
    bool open(const QString &address) override
    {
        m_opened.append(address);
        return succeeds;
    }

    const QStringList &opened() const { return m_opened; }
    bool succeeds = true;

private:
    QStringList m_opened;
};
