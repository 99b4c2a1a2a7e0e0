#pragma once

#include "docout/DocumentOpener.h"

#include <QStringList>

// Records the documents the program asks the desktop to open, and succeeds
// or fails as told.
class RecordingOpener : public DocumentOpener
{
public:
    explicit RecordingOpener(bool succeeds = true) : m_succeeds(succeeds) {}
    void setSucceeds(bool succeeds) { m_succeeds = succeeds; }

    bool open(const QString &path) override;

    const QStringList &opened() const { return m_opened; }

private:
    bool m_succeeds;
    QStringList m_opened;
};
