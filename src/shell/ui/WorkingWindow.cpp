#include "shell/ui/WorkingWindow.h"

#include "shell/Dialogs.h"
#include "shell/RegistryGate.h"
#include "shell/StartFolder.h"
#include "shell/Workspace.h"
#include "shell/ui/CanvasControls.h"
#include "shell/ui/ClsResize.h"
#include "shell/ui/ToolbarIcons.h"
#include "shell/ui/WindowManager.h"

#include <QCloseEvent>
#include <QDir>
#include <QHideEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

WorkingWindow::WorkingWindow(WindowManager &manager, WindowId id, QWidget *parent)
    : QMainWindow(parent), m_manager(manager), m_id(id)
{
    setObjectName(spec().objectName);
    // The title bar also tells which studio's data folder is open.
    setWindowTitle(QStringLiteral("%1 \u2014 %2")
                       .arg(spec().title,
                            StartFolder::shown(workspace().dataFolder().path(), QDir::homePath())));
    setAttribute(Qt::WA_DeleteOnClose, false);

    m_canvas = new QWidget(this);
    m_canvas->setObjectName(QStringLiteral("canvas"));
    // Every window is designed at 640 x 455 (the canvas 640 x 400 below the
    // menus and toolbar): a condensed face keeps its
    // captions whole at that size.
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPointSizeF(8);
    m_canvas->setFont(font);
    m_canvas->resize(designWidth, designHeight);
    setCentralWidget(m_canvas);
    buildButtons();
}

WorkingWindow::~WorkingWindow() = default;

const WindowSpec &WorkingWindow::spec() const
{
    return FrameTable::window(m_id);
}

Workspace &WorkingWindow::workspace() const
{
    return m_manager.workspace();
}

QAction *WorkingWindow::addFrameAction(FrameAction id, QMenu *menu)
{
    const FrameActionInfo &info = FrameTable::action(id);
    auto *action = new QAction(info.caption, this);
    action->setObjectName(info.objectName);
    connect(action, &QAction::triggered, this, [this, id] { trigger(id); });
    menu->addAction(action);
    m_actions.insert(int(id), action);
    return action;
}

void WorkingWindow::buildPrintMenu(QMenu *fileMenu)
{
    QAction *print = addFrameAction(FrameAction::FilePrint, fileMenu);
    if (!spec().printCaption.isEmpty())
        print->setText(spec().printCaption);
    if (!spec().printObjectName.isEmpty())
        print->setObjectName(spec().printObjectName);
}

void WorkingWindow::buildMenus()
{
    using A = FrameAction;
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("menufile"));
    addFrameAction(A::FileOpen, file);
    addFrameAction(A::FileSave, file);
    addFrameAction(A::FileSaveAs, file);
    addFrameAction(A::FileDelete, file);
    buildPrintMenu(file);
    file->addSeparator();
    QAction *exit = addFrameAction(A::FileExit, file);
    if (!spec().exitObjectName.isEmpty())
        exit->setObjectName(spec().exitObjectName);

    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Modifica"));
    edit->setObjectName(QStringLiteral("menumodifica"));
    QAction *check = addFrameAction(A::EditCheck, edit);
    if (!spec().checkCaption.isEmpty())
        check->setText(spec().checkCaption);
    QAction *clear = addFrameAction(A::EditClear, edit);
    if (!spec().clearCaption.isEmpty())
        clear->setText(spec().clearCaption);
    if (!spec().clearObjectName.isEmpty())
        clear->setObjectName(spec().clearObjectName);
    if (spec().clearsJob)
        addFrameAction(A::EditClearJob, edit);

    QMenu *view = menuBar()->addMenu(QStringLiteral("&Visualizza"));
    view->setObjectName(QStringLiteral("menuvisualizza"));
    for (const WindowSpec &window : FrameTable::windows()) {
        addFrameAction(FrameTable::showAction(window.id), view);
        if (window.id == WindowId::Studio || window.id == WindowId::Archive)
            view->addSeparator();
    }

    QMenu *help = menuBar()->addMenu(QStringLiteral("&?"));
    help->setObjectName(QStringLiteral("menuaiuto"));
    for (A a : {A::HelpGuide, A::HelpTips, A::HelpSupport, A::HelpAbout})
        addFrameAction(a, help);

    auto *finestra = new QToolButton(menuBar());
    finestra->setObjectName(QStringLiteral("finestra"));
    finestra->setText(FrameTable::finestraCaption(m_id));
    finestra->setAutoRaise(true);
    auto *own = new QAction(FrameTable::finestraCaption(m_id), this);
    own->setObjectName(QStringLiteral("finestraaction"));
    connect(own, &QAction::triggered, this, [this] { trigger(FrameAction::OwnGuide); });
    finestra->setDefaultAction(own);
    m_actions.insert(int(A::OwnGuide), own);
    menuBar()->setCornerWidget(finestra, Qt::TopRightCorner);
}

void WorkingWindow::buildToolbar()
{
    QToolBar *bar = addToolBar(QStringLiteral("Toolbar1"));
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setMovable(false);
    bar->setIconSize(QSize(20, 20));
    int position = 0;
    for (const ToolbarPosition &p : FrameTable::toolbar(m_id)) {
        ++position;
        if (p.separator) {
            bar->addSeparator();
            continue;
        }
        QAction *action = bar->addAction(ToolbarIcons::icon(position, p.action), QString());
        action->setToolTip(p.tooltip);
        action->setObjectName(QStringLiteral("Toolbar1_%1").arg(position));
        const FrameAction id = p.action;
        connect(action, &QAction::triggered, this, [this, id] { trigger(id); });
        m_toolbarActions.append({action, id});
    }
}

QPushButton *WorkingWindow::addButton(FrameAction id, const QString &objectName,
                                      const QString &caption, const QRect &geometry,
                                      const QString &tooltip)
{
    QPushButton *b = CanvasControls::button(m_canvas, objectName, caption, geometry, tooltip);
    connect(b, &QPushButton::clicked, this, [this, id] { trigger(id); });
    return b;
}

void WorkingWindow::buildButtons()
{
    const BottomBar &bar = spec().bottom;
    const auto frameButton = [this](FrameAction id, const QRect &geometry, const QString &tooltip) {
        const FrameActionInfo &info = FrameTable::action(id);
        return addButton(id, info.objectName, info.caption, geometry,
                         tooltip.isEmpty() ? info.tooltip : tooltip);
    };
    m_passo = new QLabel(m_canvas);
    m_passo->setObjectName(QStringLiteral("passo"));
    m_passo->setGeometry(bar.passo);
    m_passo->setToolTip(bar.passoTooltip);
    m_passo->setAutoFillBackground(true);
    m_passo->setStyleSheet(QStringLiteral("background: #ffff80; border: 1px solid #b0a000;"
                                          " padding-left: 3px;"));
    m_passo->setWordWrap(true);
    frameButton(FrameAction::AiutoButton, bar.aiuto, bar.aiutoTooltip);
    m_guide = frameButton(FrameAction::GuideButton, bar.guide, bar.guideTooltip);
    m_exit =
        frameButton(FrameAction::ExitButton, bar.exit,
                    QStringLiteral("cliccare per uscire da ") + workspace().values().productTitle);
    if (!bar.exitObjectName.isEmpty())
        m_exit->setObjectName(bar.exitObjectName);
    if (!bar.exitCaption.isEmpty())
        m_exit->setText(bar.exitCaption);
    if (const auto &forward = spec().forward)
        m_forward = addButton(FrameAction::ForwardButton, forward->objectName, forward->caption,
                              forward->geometry, forward->tooltip);
    if (const auto &print = spec().print)
        addButton(print->action, print->objectName, print->caption, print->geometry,
                  print->tooltip);
}

void WorkingWindow::finishLayout()
{
    // Built here, not in the constructor, so that the window's own overrides
    // (its print entries) take part.
    buildMenus();
    buildToolbar();
    m_resize = new ClsResize(this);
    m_resize->setSourceForm(m_canvas);
    takeWorkingSize();
    refreshActions();
}

namespace {

QSettings *placeMemory = nullptr;

QString placeKey(const QString &window)
{
    return QStringLiteral("finestre/") + window;
}

} // namespace

void WorkingWindow::rememberPlacesIn(QSettings *settings)
{
    placeMemory = settings;
}

// The window opens where the user left it; the first time, at its design
// proportions as large as three quarters of the screen allow (never smaller
// than designed), centred. Its controls and their text follow its size.
void WorkingWindow::takeWorkingSize()
{
    m_menuFont = menuBar()->font();
    m_designMenuHeight = menuBar()->sizeHint().height();
    m_toolbarHeight = findChild<QToolBar *>()->sizeHint().height();
    m_resize->SizeFormToScreen(75);
    if (placeMemory && restoreGeometry(placeMemory->value(placeKey(objectName())).toByteArray()))
        return;
    const double scale = std::max(1.0, textRatio());
    resize(qRound(designWidth * scale),
           qRound((designHeight + m_designMenuHeight) * scale) + m_toolbarHeight);
    if (const QScreen *screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        move(available.center() - rect().center());
    }
}

// How much larger than designed the window is: the canvas and the menu bar
// grow by this ratio, the toolbar keeps its height. Taken from the window's
// whole size, so the taller menu bar does not feed back into it.
double WorkingWindow::textRatio() const
{
    return std::min(double(width()) / designWidth,
                    double(height() - m_toolbarHeight) / (designHeight + m_designMenuHeight));
}

// The menus' text follows the window as the canvas's does.
void WorkingWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (m_designMenuHeight <= 0 || m_menuFont.pointSizeF() <= 0)
        return;
    QFont font = m_menuFont;
    font.setPointSizeF(m_menuFont.pointSizeF() * std::max(textRatio(), 0.5));
    if (menuBar()->font() != font)
        menuBar()->setFont(font);
}

void WorkingWindow::hideEvent(QHideEvent *event)
{
    if (placeMemory && !event->spontaneous())
        placeMemory->setValue(placeKey(objectName()), saveGeometry());
    QMainWindow::hideEvent(event);
}

void WorkingWindow::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        m_manager.unload(objectName());
}

void WorkingWindow::refreshActions()
{
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        it.value()->setEnabled(isEnabled(FrameAction(it.key())));
    for (const auto &[action, id] : std::as_const(m_toolbarActions))
        action->setEnabled(isEnabled(id));
    if (m_forward)
        m_forward->setEnabled(isEnabled(FrameAction::ForwardButton));
    // Like its menu entry, the guide button waits for the guide.
    m_guide->setEnabled(isEnabled(FrameAction::GuideButton));
}

void WorkingWindow::showStepHint(const QString &text)
{
    if (m_passo->text() == text)
        return;
    m_passo->setText(text);
    m_passo->repaint(); // shown at once, before a print's document work
}

void WorkingWindow::open()
{
    m_manager.show(objectName());
}

void WorkingWindow::setOwnEntry(FrameAction id, std::function<void()> action)
{
    m_ownEntries.insert(int(id), std::move(action));
}

bool WorkingWindow::isEnabled(FrameAction id) const
{
    using A = FrameAction;
    if (m_ownEntries.contains(int(id)))
        return true;
    if (id == A::OwnGuide)
        return m_manager.isAvailable(spec().guide);
    if (const auto target = FrameTable::shownWindow(id)) {
        if (*target == m_id)
            return m_manager.isAvailable(spec().guide);
        const Reach reach = FrameTable::window(*target).reach;
        const bool throughRegistry = reach != Reach::Direct && reach != Reach::RecordedPoint;
        return m_manager.isAvailable(*target) &&
               (!throughRegistry || m_manager.isAvailable(WindowId::Registry));
    }
    switch (id) {
    case A::HelpGuide:
    case A::GuideButton:
        return m_manager.isAvailable(QStringLiteral("sommario"));
    case A::HelpTips:
        return m_manager.isAvailable(QStringLiteral("frmTip"));
    case A::HelpSupport:
        return m_manager.isAvailable(QStringLiteral("supportoclienti"));
    case A::HelpAbout:
        return m_manager.isAvailable(QStringLiteral("informa"));
    case A::ForwardButton:
        return spec().forward && isEnabled(spec().forward->action);
    case A::FileExit:
    case A::ExitButton:
    case A::AiutoButton:
        return true;
    default:
        return false;
    }
}

void WorkingWindow::trigger(FrameAction id)
{
    using A = FrameAction;
    if (handle(id))
        return;
    if (const auto target = FrameTable::shownWindow(id)) {
        navigate(*target);
        return;
    }
    switch (id) {
    case A::ForwardButton:
        if (spec().forward)
            trigger(spec().forward->action);
        break;
    case A::OwnGuide:
        showOwnGuide();
        break;
    case A::FileExit:
    case A::ExitButton:
        m_manager.uscita();
        break;
    case A::HelpGuide:
    case A::GuideButton:
        m_manager.show(QStringLiteral("sommario"));
        break;
    case A::HelpTips:
        m_manager.show(QStringLiteral("frmTip"));
        break;
    case A::HelpSupport:
        m_manager.show(QStringLiteral("supportoclienti"));
        break;
    case A::HelpAbout:
        m_manager.show(QStringLiteral("informa"));
        break;
    case A::AiutoButton:
        workspace().dialogs().message(Dialogs::Icon::Information, workspace().values().helpTitle,
                                      inlineHelp().join(u'\n'));
        break;
    default:
        break;
    }
}

void WorkingWindow::navigate(WindowId target)
{
    if (target == m_id) {
        ownEntry();
        return;
    }
    RegistryGate *gate = m_manager.registryGate();
    const auto from =
        m_id == WindowId::Registry ? RegistryGate::From::Registry : RegistryGate::From::OtherWindow;
    const auto admitted = [&] { return gate && gate->admits(target, from); };
    const auto backToRegistry = [&] {
        if (gate)
            gate->returnToRecordedPoint();
        m_manager.show(WindowId::Registry);
    };
    switch (FrameTable::window(target).reach) {
    case Reach::Direct:
        openWindow(target);
        break;
    case Reach::RecordedPoint:
        backToRegistry();
        break;
    case Reach::RegistryShownThenChecked:
        m_manager.show(WindowId::Registry);
        if (admitted())
            openWindow(target);
        break;
    case Reach::RecordedPointThenChecked:
        if (from == RegistryGate::From::OtherWindow)
            backToRegistry();
        if (admitted())
            openWindow(target);
        break;
    case Reach::RegistryChecked:
        if (admitted())
            openWindow(target);
        break;
    }
}

// A companion window fills itself from the registry state when opened.
void WorkingWindow::openWindow(WindowId target)
{
    if (auto *w = qobject_cast<WorkingWindow *>(m_manager.window(target)))
        w->open();
}

void WorkingWindow::ownEntry()
{
    const auto answer = workspace().dialogs().ask(
        Dialogs::Icon::Question, workspace().values().helpTitle, spec().ownQuestion,
        Dialogs::Buttons::YesNo, Dialogs::Answer::Yes);
    if (answer != Dialogs::Answer::No)
        showOwnGuide();
}

void WorkingWindow::showOwnGuide()
{
    m_manager.show(spec().guide);
}

bool WorkingWindow::handle(FrameAction id)
{
    const auto own = m_ownEntries.constFind(int(id));
    if (own == m_ownEntries.cend())
        return false;
    (*own)();
    return true;
}
