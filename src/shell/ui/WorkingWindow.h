#pragma once

#include "shell/FrameTable.h"

#include <QFont>
#include <QHash>
#include <QMainWindow>

#include <functional>

class ClsResize;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QSettings;
class Workspace;
class WindowManager;

// The frame of the ten working windows: menu bar, toolbar, the exit, guide
// and help buttons, the forward button and the yellow step hint, all built
// from the window's entry in the frame table. A window places its own
// controls on canvas() at design coordinates (640 x 400) and states what its
// own entries do in handle(); the window manager finishes the frame once the
// window is constructed.
class WorkingWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int designWidth = 640;
    static constexpr int designHeight = 400;

    WorkingWindow(WindowManager &manager, WindowId id, QWidget *parent = nullptr);
    ~WorkingWindow() override;

    WindowId id() const { return m_id; }
    const WindowSpec &spec() const;
    QWidget *canvas() const { return m_canvas; }
    QLabel *passo() const { return m_passo; }
    QAction *frameAction(FrameAction id) const { return m_actions.value(int(id)); }
    QPushButton *exitButton() const { return m_exit; }

    // Runs an entry of the frame as the user would.
    void trigger(FrameAction id);

    // Shows the window; windows that gather data before showing override it.
    virtual void open();

    // Builds the menus and the toolbar, records the design geometry and
    // gives the window its working size. Run once by the window manager after
    // the window is constructed, so that its own overrides take part.
    void finishLayout();

    // Where each window's size and place are kept between runs (the program
    // gives its settings; none, as in tests, keeps nothing).
    static void rememberPlacesIn(QSettings *settings);

protected:
    // Gives an entry of the frame what it does in this window; the entry is
    // enabled from then on. Entries a window does not take are the frame's
    // own (navigation, help, exit) or do nothing and stay disabled.
    void setOwnEntry(FrameAction id, std::function<void()> action);
    // For entries whose effect depends on the window's state: return true
    // when the window handled the action. By default, the own entries.
    virtual bool handle(FrameAction id);
    // Whether an entry has something to do in this window (others are disabled).
    virtual bool isEnabled(FrameAction id) const;
    // The lines of the window's in-line help (AIUTO).
    virtual QStringList inlineHelp() const = 0;
    // Fills the File menu's print entry; by default one entry as the frame
    // table names it.
    virtual void buildPrintMenu(QMenu *fileMenu);
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // Closing the window unloads it.
    void closeEvent(QCloseEvent *event) override;
    // Enables or disables every entry from isEnabled().
    void refreshActions();
    // Shows a step hint at once, before the work that follows it.
    void showStepHint(const QString &text);

    WindowManager &manager() const { return m_manager; }
    Workspace &workspace() const;
    QAction *addFrameAction(FrameAction id, QMenu *menu);

private:
    void buildMenus();
    void buildToolbar();
    void buildButtons();
    QPushButton *addButton(FrameAction id, const QString &objectName, const QString &caption,
                           const QRect &geometry, const QString &tooltip);
    void navigate(WindowId target);
    void openWindow(WindowId target);
    void ownEntry();
    void showOwnGuide();
    void takeWorkingSize();
    double textRatio() const;

    WindowManager &m_manager;
    WindowId m_id;
    QWidget *m_canvas = nullptr;
    QLabel *m_passo = nullptr;
    QPushButton *m_exit = nullptr;
    QPushButton *m_forward = nullptr;
    QPushButton *m_guide = nullptr;
    QHash<int, QAction *> m_actions;
    QHash<int, std::function<void()>> m_ownEntries;
    QList<QPair<QAction *, FrameAction>> m_toolbarActions;
    ClsResize *m_resize = nullptr;
    // The menu bar's design font and height, which the menus' text grows
    // from, and the toolbar's height, which stays.
    QFont m_menuFont;
    int m_designMenuHeight = 0;
    int m_toolbarHeight = 0;
};
