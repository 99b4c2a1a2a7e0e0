#pragma once

#include "shell/FrameTable.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class RegistryGate;
class Workspace;

// Every window exists at most once: it is created the first time it is
// needed, its frame finished, and then stays loaded, keeping its fields,
// until the program ends. Windows are known by their object names.
class WindowManager : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<QWidget *()>;

    explicit WindowManager(Workspace &workspace);
    ~WindowManager() override;

    Workspace &workspace() const { return m_workspace; }

    void registerWindow(const QString &name, Factory factory);
    void registerWindow(WindowId id, Factory factory);
    bool isAvailable(const QString &name) const;
    bool isAvailable(WindowId id) const;
    bool isLoaded(const QString &name) const;

    // The window, created (loaded) on first use; null when it is not available.
    QWidget *window(const QString &name);
    QWidget *window(WindowId id);
    template <typename T> T *windowAs(const QString &name)
    {
        return qobject_cast<T *>(window(name));
    }
    // Shows the window and brings it to the front.
    QWidget *show(const QString &name);
    QWidget *show(WindowId id);

    // The registry's checks, through which the windows of the open job card
    // are reached; none while the registry does not exist.
    void setRegistryGate(RegistryGate *gate) { m_registryGate = gate; }
    RegistryGate *registryGate() const { return m_registryGate; }

    // The exit procedure: asks, then unloads every loaded window in the fixed
    // order and emits exitConfirmed (the closing splash follows).
    void uscita();
    // A window the user closed is unloaded: made afresh the next time it is
    // needed, with what it showed discarded.
    void unload(const QString &name);

signals:
    void exitConfirmed();
    void unloaded(const QString &name);

private:
    Workspace &m_workspace;
    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<QWidget>> m_loaded;
    RegistryGate *m_registryGate = nullptr;
};
