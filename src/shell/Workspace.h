#pragma once

#include "shell/StartupValues.h"
#include "store/DataFolder.h"
#include "store/StudioSettings.h"

#include <future>

class Dialogs;
class DocumentBuilder;
class WebBrowser;

// What every subsystem of one run works with: the data folder (fixed for
// the run), the start-up values and message titles, the dialogs every
// message goes through, the studio settings in effect, and the document
// builder every printed output is composed with, and the browser web pages
// are opened in.
class Workspace
{
public:
    Workspace(const QString &dataFolderPath, Dialogs &dialogs, DocumentBuilder &documents,
              WebBrowser &browser);
    Workspace(const Workspace &) = delete;
    Workspace &operator=(const Workspace &) = delete;
    virtual ~Workspace();

    const DataFolder &dataFolder() const { return m_dataFolder; }
    const StartupValues &values() const { return m_values; }
    Dialogs &dialogs() const { return m_dialogs; }
    DocumentBuilder &documents() const { return m_documents; }
    WebBrowser &browser() const { return m_browser; }
    // The address of a page of WebAddresses::pages, the studio's own when it
    // gave one.
    QString webAddress(const QString &key) const;
    // Opens the page in the browser; when the desktop cannot, says so.
    void openWebPage(const QString &key) const;

    // How many copies of cut-short saves the start removed from the data
    // folder; waits for that tidying, which runs beside the start.
    int abandonedSavesRemoved() const;

    // The studio settings in effect: identity, percentages, preset lists.
    StudioSettings &studio() { return m_studio; }
    const StudioSettings &studio() const { return m_studio; }

    // Tells the user when a data file could not be written, naming the file
    // and the reason; returns written.
    bool reportWrite(bool written) const;
    // " nel file "name" (reason)" for the last write that failed, or nothing.
    static QString failedFile(const DataFolder &folder);

private:
    DataFolder m_dataFolder;
    mutable std::shared_future<int> m_tidying;
    StartupValues m_values;
    Dialogs &m_dialogs;
    DocumentBuilder &m_documents;
    WebBrowser &m_browser;
    StudioSettings m_studio;
};
