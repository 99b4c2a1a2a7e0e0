#pragma once

#include <QList>
#include <QString>

// The actions of the frame shared by the ten working windows: menus,
// toolbar and buttons are built from this one table.
enum class FrameAction
{
    FileOpen,
    FileSave,
    FileSaveAs,
    FileDelete,
    FilePrint,
    FileExit,
    EditCheck,
    EditClear,
    EditClearJob,
    Fin1,
    Fin2,
    Fin3,
    Fin4,
    Fin5,
    Fin6,
    Fin7,
    Fin8,
    Fin9,
    Fin10,
    HelpGuide,
    HelpTips,
    HelpSupport,
    HelpAbout,
    OwnGuide,
    ToolbarPrint,
    ToolbarClear,
    ExitButton,
    GuideButton,
    AiutoButton,
};

struct FrameActionInfo
{
    FrameAction id;
    QString objectName;
    QString caption;
    QString tooltip;
};

// One working window: its number, name, title, guide and the question of
// its own entry.
struct WorkingWindowInfo
{
    int number;
    QString objectName;
    QString title;
    QString guide;
    QString ownQuestion;
};

// One toolbar position: a separator or an action with its tooltip.
struct ToolbarPosition
{
    bool separator = false;
    FrameAction action = FrameAction::FileOpen;
    QString tooltip;
};

namespace FrameTable {

const FrameActionInfo &action(FrameAction id);
const QList<WorkingWindowInfo> &workingWindows();
const WorkingWindowInfo &workingWindow(int number);
FrameAction finAction(int number);
// 1 to 10 for Fin1 to Fin10, 0 for other actions.
int finNumber(FrameAction action);

// The 24 positions of the toolbar of a working window.
QList<ToolbarPosition> toolbar(int windowNumber);

// The caption of the window's own entry at the right end of the menu bar.
QString finestraCaption(int windowNumber);

} // namespace FrameTable
