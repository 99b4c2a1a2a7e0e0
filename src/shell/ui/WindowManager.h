#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class Session;

// Every window exists at most once: it is created the first time it is
// needed and then stays loaded, keeping its fields, until the program ends.
// Windows are known by their object names.
class WindowManager : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<QWidget *()>;

    explicit WindowManager(Session &session);
    ~WindowManager() override;

    Session &session() const { return m_session; }

    void registerWindow(const QString &name, Factory factory);
    bool isAvailable(const QString &name) const;
    bool isLoaded(const QString &name) const;

    // The window, created (loaded) on first use; null when it is not available.
    QWidget *window(const QString &name);
    template <typename T> T *windowAs(const QString &name)
    {
        return qobject_cast<T *>(window(name));
    }
    // Shows the window and brings it to the front.
    QWidget *show(const QString &name);

    // The exit procedure: asks, then unloads every loaded window in the fixed
    // order and emits exitConfirmed (the closing splash follows).
    void uscita();

signals:
    void exitConfirmed();

private:
    Session &m_session;
    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<QWidget>> m_loaded;
};
