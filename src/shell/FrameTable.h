#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

// The ten working windows, numbered as the program numbers them
// ("Fi&nestra n.5 di 10").
enum class WindowId
{
    Studio = 1,
    Registry,
    Phases,
    Letters,
    Ledger,
    Invoices,
    Archive,
    Statistics,
    Maxims,
    Templates,
};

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
    // The button beside the step hint that leads on to another window.
    ForwardButton,
};

struct FrameActionInfo
{
    FrameAction id;
    QString objectName;
    QString caption;
    QString tooltip;
};

// How the entries of the other windows reach a window.
enum class Reach
{
    // The window itself is shown.
    Direct,
    // The registry, brought back to the point it recorded.
    RecordedPoint,
    // The registry is shown, then its job-card check decides (the phase sheet).
    RegistryShownThenChecked,
    // The registry comes back to its recorded point, then its job-card check
    // decides (the letter book, the ledger).
    RecordedPointThenChecked,
    // The registry's check alone decides (the archive).
    RegistryChecked,
};

// The row at the bottom of a window: the step hint, the help, guide and exit
// buttons, where they stand on the canvas and what they say where it differs.
struct BottomBar
{
    QRect passo{6, 374, 346, 22};
    QRect aiuto{358, 374, 66, 22};
    QRect guide{428, 374, 102, 22};
    QRect exit{566, 374, 68, 22};
    QString passoTooltip;
    QString aiutoTooltip;   // empty: the frame's
    QString guideTooltip;   // empty: the frame's
    QString exitObjectName; // empty: the frame's
    QString exitCaption;    // empty: the frame's
};

// A button beside the step hint that runs a frame entry.
struct EntryButton
{
    QString objectName;
    QString caption;
    QString tooltip;
    QRect geometry;
    FrameAction action;
};

// Toolbar positions 1 to 4, 22 and 23, which differ by window: 1 and 2
// run the same entry.
struct OwnToolbar
{
    FrameAction openSave = FrameAction::ToolbarPrint;
    FrameAction remove = FrameAction::ToolbarPrint;
    FrameAction print = FrameAction::ToolbarPrint;
    FrameAction check = FrameAction::FileExit;
    FrameAction clear = FrameAction::FileExit;
    bool resultsPrint = false; // position 4 prints "risultati della richiesta"
};

// One working window as the frame builds it.
struct WindowSpec
{
    WindowId id = WindowId::Studio;
    QString objectName;
    QString title;
    QString guide;
    QString ownQuestion;
    Reach reach = Reach::Direct;
    OwnToolbar toolbar;
    BottomBar bottom;
    std::optional<EntryButton> forward;
    // The window's print button beside the step hint, running its print entry.
    std::optional<EntryButton> print;
    // The File menu's print entry, where it differs from the frame's.
    QString printCaption;
    QString printObjectName;
    // The Edit menu's clearing entry, and whether it has one for the job card.
    QString clearCaption;
    QString clearObjectName;
    bool clearsJob = false;
    // The Edit menu's check entry and the File menu's exit entry, where they
    // differ from the frame's.
    QString checkCaption;
    QString exitObjectName;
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

const QList<WindowSpec> &windows();
const WindowSpec &window(WindowId id);
// The object name a window is known by ("anagrafica").
QString objectName(WindowId id);
// The working window of an object name, if it is one.
std::optional<WindowId> windowNamed(const QString &objectName);

// Fin1 to Fin10: the entries that show a working window.
FrameAction showAction(WindowId id);
std::optional<WindowId> shownWindow(FrameAction action);

// The 24 positions of the toolbar of a working window.
QList<ToolbarPosition> toolbar(WindowId id);

// The caption of the window's own entry at the right end of the menu bar.
QString finestraCaption(WindowId id);

} // namespace FrameTable
