#pragma once

#include "shell/WebBrowser.h"

#include <QStringList>

// Records the web addresses the program asks the desktop to open.
class RecordingBrowser : public WebBrowser
{
public:
    bool open(const QString &address) override
    {
        m_opened.append(address);
        return true;
    }

    const QStringList &opened() const { return m_opened; }

private:
    QStringList m_opened;
};
