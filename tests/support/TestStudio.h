#pragma once

#include "FakeDialogs.h"
#include "RecordingBrowser.h"
#include "RecordingOpener.h"

#include "app/Session.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A run of the program on a fresh copy of a fixture data folder (an empty
// folder when no fixture is named): the dialogs fake, the document opener
// (succeeding or failing as told), the browser and the session built on
// them. Tests reach the members directly; a test's own fixture derives from
// it.
class TestStudio
{
public:
    explicit TestStudio(const QString &fixture = QString(), bool openerSucceeds = true);

    std::unique_ptr<QTemporaryDir> dir;
    FakeDialogs dialogs;
    RecordingOpener opener;
    RecordingBrowser browser;
    Session session;
};
