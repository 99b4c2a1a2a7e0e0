#include "shell/ui/WorkingWindow.h"

#include "registry/RegistryModel.h"
#include "shell/Dialogs.h"
#include "shell/Session.h"
#include "shell/ui/CanvasControls.h"
#include "shell/ui/ClsResize.h"
#include "shell/ui/JobCardButtons.h"
#include "shell/ui/ToolbarIcons.h"
#include "shell/ui/WindowManager.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

namespace {

// Where the guide and help windows are not built yet, their entries stay disabled.
QString guideWindow(int number)
{
    return FrameTable::workingWindow(number).guide;
}

} // namespace

WorkingWindow::WorkingWindow(WindowManager &manager, int number, QWidget *parent)
    : QMainWindow(parent), m_manager(manager), m_number(number)
{
    const WorkingWindowInfo &info = FrameTable::workingWindow(number);
    setObjectName(info.objectName);
    setWindowTitle(info.title);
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

Session &WorkingWindow::session() const
{
    return m_manager.session();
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
    addFrameAction(FrameAction::FilePrint, fileMenu);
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
    addFrameAction(A::FileExit, file);

    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Modifica"));
    edit->setObjectName(QStringLiteral("menumodifica"));
    addFrameAction(A::EditCheck, edit);
    addFrameAction(A::EditClear, edit);
    if (m_number == 2) {
        m_actions.value(int(A::EditClear))->setText(QStringLiteral("Cancella &dati anagrafici"));
        addFrameAction(A::EditClearJob, edit);
    }

    QMenu *view = menuBar()->addMenu(QStringLiteral("&Visualizza"));
    view->setObjectName(QStringLiteral("menuvisualizza"));
    for (int n = 1; n <= 10; ++n) {
        addFrameAction(FrameTable::finAction(n), view);
        if (n == 1 || n == 7)
            view->addSeparator();
    }

    QMenu *help = menuBar()->addMenu(QStringLiteral("&?"));
    help->setObjectName(QStringLiteral("menuaiuto"));
    for (A a : {A::HelpGuide, A::HelpTips, A::HelpSupport, A::HelpAbout})
        addFrameAction(a, help);

    auto *finestra = new QToolButton(menuBar());
    finestra->setObjectName(QStringLiteral("finestra"));
    finestra->setText(FrameTable::finestraCaption(m_number));
    finestra->setAutoRaise(true);
    auto *own = new QAction(FrameTable::finestraCaption(m_number), this);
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
    for (const ToolbarPosition &p : FrameTable::toolbar(m_number)) {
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

void WorkingWindow::buildButtons()
{
    const auto button = [this](FrameAction id, const QRect &geometry) {
        const FrameActionInfo &info = FrameTable::action(id);
        QPushButton *b =
            CanvasControls::button(m_canvas, info.objectName, info.caption, geometry, info.tooltip);
        connect(b, &QPushButton::clicked, this, [this, id] { trigger(id); });
        return b;
    };
    m_passo = new QLabel(m_canvas);
    m_passo->setObjectName(QStringLiteral("passo"));
    m_passo->setGeometry(6, 374, 346, 22);
    m_passo->setAutoFillBackground(true);
    m_passo->setStyleSheet(QStringLiteral("background: #ffff80; border: 1px solid #b0a000;"
                                          " padding-left: 3px;"));
    m_passo->setWordWrap(true);
    button(FrameAction::AiutoButton, QRect(358, 374, 66, 22));
    button(FrameAction::GuideButton, QRect(428, 374, 102, 22));
    m_exit = button(FrameAction::ExitButton, QRect(566, 374, 68, 22));
    m_exit->setToolTip(QStringLiteral("cliccare per uscire da ") + session().values().productTitle);
}

void WorkingWindow::finishLayout()
{
    // Built here, not in the constructor, so that the window's own overrides
    // (its print entries) take part.
    buildMenus();
    buildToolbar();
    m_resize = new ClsResize(this);
    m_resize->setSourceForm(m_canvas);
    m_resize->SizeFormToScreen(75);
    resize(designWidth, designHeight + menuBar()->sizeHint().height() +
                            findChild<QToolBar *>()->sizeHint().height());
    if (const QScreen *screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        move(available.center() - rect().center());
    }
    refreshActions();
}

void WorkingWindow::refreshActions()
{
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        it.value()->setEnabled(isEnabled(FrameAction(it.key())));
    for (const auto &[action, id] : std::as_const(m_toolbarActions))
        action->setEnabled(isEnabled(id));
}

void WorkingWindow::open()
{
    m_manager.show(objectName());
}

bool WorkingWindow::isEnabled(FrameAction id) const
{
    using A = FrameAction;
    const int target = FrameTable::finNumber(id);
    if (target == m_number || id == A::OwnGuide)
        return m_manager.isAvailable(guideWindow(m_number));
    if (target != 0) {
        const bool viaRegistry = target == 3 || target == 4 || target == 5 || target == 7;
        return m_manager.isAvailable(FrameTable::workingWindow(target).objectName) &&
               (!viaRegistry || m_manager.isAvailable(QStringLiteral("anagrafica")));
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
    if (const int target = FrameTable::finNumber(id)) {
        navigate(target);
        return;
    }
    switch (id) {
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
        session().dialogs().message(Dialogs::Icon::Information, session().values().helpTitle,
                                    inlineHelp().join(u'\n'));
        break;
    default:
        break;
    }
}

void WorkingWindow::navigate(int target)
{
    if (target == m_number) {
        ownEntry();
        return;
    }
    switch (target) {
    case 2:
        returnToRegistry();
        break;
    case 3:
        m_manager.show(QStringLiteral("anagrafica"));
        runJobButton(3);
        break;
    case 4:
    case 5:
        returnToRegistry();
        runJobButton(target);
        break;
    case 7: {
        RegistryModel &registry = session().registry();
        registry.archiveMenuFlag = true;
        const bool show = runJobButton(7);
        registry.archiveMenuFlag = false;
        if (show)
            if (auto *archive = qobject_cast<WorkingWindow *>(
                    m_manager.window(FrameTable::workingWindow(7).objectName)))
                archive->open();
        break;
    }
    default:
        if (auto *w = qobject_cast<WorkingWindow *>(
                m_manager.window(FrameTable::workingWindow(target).objectName)))
            w->open();
        break;
    }
}

void WorkingWindow::ownEntry()
{
    const auto answer =
        session().dialogs().ask(Dialogs::Icon::Question, session().values().helpTitle,
                                FrameTable::workingWindow(m_number).ownQuestion,
                                Dialogs::Buttons::YesNo, Dialogs::Answer::Yes);
    if (answer != Dialogs::Answer::No)
        showOwnGuide();
}

void WorkingWindow::showOwnGuide()
{
    m_manager.show(guideWindow(m_number));
}

bool WorkingWindow::runJobButton(int target)
{
    auto *buttons = dynamic_cast<JobCardButtons *>(m_manager.window(QStringLiteral("anagrafica")));
    if (!buttons)
        return false;
    switch (target) {
    case 3:
        buttons->lavor();
        break;
    case 4:
        buttons->modalit();
        break;
    case 5:
        buttons->accont();
        break;
    case 7:
        return buttons->cartel();
    default:
        break;
    }
    return true;
}

void WorkingWindow::returnToRegistry()
{
    session().registry().returnToRecordedPoint();
    m_manager.show(QStringLiteral("anagrafica"));
}

bool WorkingWindow::handle(FrameAction)
{
    return false;
}
