#pragma once

#include "shell/FrameTable.h"

#include <QHash>
#include <QMainWindow>

class ClsResize;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class Session;
class WindowManager;

// The frame of the ten working windows: menu bar, toolbar, the exit, guide
// and help buttons and the yellow step hint, all built from the frame table.
// A window places its own controls on canvas() at design coordinates
// (640 x 400) and states what its own entries do in handle().
class WorkingWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int designWidth = 640;
    static constexpr int designHeight = 400;

    WorkingWindow(WindowManager &manager, int number, QWidget *parent = nullptr);
    ~WorkingWindow() override;

    int number() const { return m_number; }
    QWidget *canvas() const { return m_canvas; }
    QLabel *passo() const { return m_passo; }
    QAction *frameAction(FrameAction id) const { return m_actions.value(int(id)); }
    QPushButton *exitButton() const { return m_exit; }

    // Runs an entry of the frame as the user would.
    void trigger(FrameAction id);

    // Shows the window; windows that gather data before showing override it.
    virtual void open();

protected:
    // The window's own entries: return true when the window handled the action.
    virtual bool handle(FrameAction id);
    // Whether an entry has something to do in this window (others are disabled).
    virtual bool isEnabled(FrameAction id) const;
    // The lines of the window's in-line help (AIUTO).
    virtual QStringList inlineHelp() const = 0;
    // Fills the File menu's print entry; by default one "S&tampa" entry.
    virtual void buildPrintMenu(QMenu *fileMenu);

    // Called by the window at the end of its constructor, once its controls
    // are on the canvas: builds the menus and the toolbar, records the design
    // geometry and gives the window its working size. The frame's actions
    // exist from here on.
    void finishLayout();
    // Enables or disables every entry from isEnabled().
    void refreshActions();

    WindowManager &manager() const { return m_manager; }
    Session &session() const;
    QAction *addFrameAction(FrameAction id, QMenu *menu);

private:
    void buildMenus();
    void buildToolbar();
    void buildButtons();
    void navigate(int target);
    void ownEntry();
    void showOwnGuide();
    // Runs a job-card button of the registry; false when it stopped.
    bool runJobButton(int target);
    void returnToRegistry();

    WindowManager &m_manager;
    int m_number;
    QWidget *m_canvas = nullptr;
    QLabel *m_passo = nullptr;
    QPushButton *m_exit = nullptr;
    QHash<int, QAction *> m_actions;
    QList<QPair<QAction *, FrameAction>> m_toolbarActions;
    ClsResize *m_resize = nullptr;
};
