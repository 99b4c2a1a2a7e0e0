#include "shell/ui/WindowManager.h"

#include "shell/ExitProcedure.h"
#include "shell/ui/WorkingWindow.h"

WindowManager::WindowManager(Workspace &workspace) : m_workspace(workspace) {}

WindowManager::~WindowManager()
{
    for (const QPointer<QWidget> &w : std::as_const(m_loaded))
        delete w.data();
}

void WindowManager::registerWindow(const QString &name, Factory factory)
{
    m_factories.insert(name, std::move(factory));
}

void WindowManager::registerWindow(WindowId id, Factory factory)
{
    registerWindow(FrameTable::objectName(id), std::move(factory));
}

bool WindowManager::isAvailable(WindowId id) const
{
    return isAvailable(FrameTable::objectName(id));
}

QWidget *WindowManager::window(WindowId id)
{
    return window(FrameTable::objectName(id));
}

QWidget *WindowManager::show(WindowId id)
{
    return show(FrameTable::objectName(id));
}

bool WindowManager::isAvailable(const QString &name) const
{
    return m_factories.contains(name);
}

bool WindowManager::isLoaded(const QString &name) const
{
    return !m_loaded.value(name).isNull();
}

QWidget *WindowManager::window(const QString &name)
{
    if (QWidget *existing = m_loaded.value(name))
        return existing;
    const auto factory = m_factories.find(name);
    if (factory == m_factories.end())
        return nullptr;
    QWidget *created = (*factory)();
    created->setObjectName(name);
    m_loaded.insert(name, created);
    if (auto *working = qobject_cast<WorkingWindow *>(created))
        working->finishLayout();
    return created;
}

QWidget *WindowManager::show(const QString &name)
{
    QWidget *w = window(name);
    if (!w)
        return nullptr;
    if (w->isMinimized())
        w->showNormal();
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

void WindowManager::uscita()
{
    if (!ExitProcedure::confirm(m_workspace))
        return;
    for (const QString &name : ExitProcedure::unloadOrder()) {
        // The window asking may be among them: it goes once its event is over.
        if (QWidget *w = m_loaded.take(name)) {
            w->hide();
            w->deleteLater();
        }
    }
    emit exitConfirmed();
}

void WindowManager::unload(const QString &name)
{
    if (QWidget *w = m_loaded.take(name)) {
        w->hide();
        w->deleteLater();
        emit unloaded(name);
    }
}
