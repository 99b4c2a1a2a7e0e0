#include "letters/ui/LetterBookWindow.h"

#include "letters/LetterBookModel.h"
#include "shell/ui/CanvasControls.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

using CanvasControls::button;
using CanvasControls::label;
using Part = LetterBookModel::Part;

struct PartControl
{
    const char *name;
    const char *caption;
    const char *tooltip;
};

const std::array<PartControl, 5> storedParts = {{
    {"dat1", "data:", "la data archiviata"},
    {"ogget1", "oggetto:", "l'oggetto archiviato"},
    {"test1", "testo della lettera:", "il testo archiviato"},
    {"salut1", "saluti:", "i saluti archiviati"},
    {"firm1", "firma:", "la firma archiviata con la lettera"},
}};

const std::array<PartControl, 5> newParts = {{
    {"datlet", "data:", "la data è quella corrente, ma è modificabile"},
    {"ogget",
     "oggetto:", "l'oggetto è ripreso dal tipo di incarico della scheda, ma è modificabile"},
    {"test", "testo della missiva:", "scrivere il testo della missiva"},
    {"salut", "saluti:", "i saluti sono riportati in automatico, ma sono modificabili"},
    {"firm",
     "firma:", "la firma è il riportata in automatico (dal nome dello studio), ma è modificabile"},
}};

constexpr int partsTop = 40;

// The texts of a letter keep their line breaks as the files hold them (CR
// LF); the text box shows them as lines.
QString shownText(const QString &stored)
{
    return QString(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString storedText(const QString &shown)
{
    return QString(shown).replace(u'\n', QStringLiteral("\r\n"));
}

void showPart(QWidget *control, const QString &text)
{
    const QSignalBlocker blocker(control);
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        CanvasControls::showText(edit, text);
    } else if (auto *box = qobject_cast<QPlainTextEdit *>(control)) {
        if (box->toPlainText() != shownText(text))
            box->setPlainText(shownText(text));
    }
}

// The five parts of a letter in a frame, each under or beside its yellow
// caption; the text has several lines.
std::array<QWidget *, 5> buildParts(QWidget *frame, const std::array<PartControl, 5> &parts,
                                    bool readOnly)
{
    const QString captionStyle = CanvasControls::captionStyle(CanvasControls::intenseYellow());
    const QString grey = CanvasControls::lightGrey();
    std::array<QWidget *, 5> controls{};
    const int lineTops[5] = {partsTop, partsTop + 22, partsTop + 44, partsTop + 258,
                             partsTop + 280};
    for (int p = 0; p < 5; ++p) {
        const QString tooltip = QString::fromUtf8(parts[p].tooltip);
        const int top = lineTops[p];
        const QString name = QString::fromLatin1(parts[p].name);
        if (p == Part::Text) {
            label(frame, QStringLiteral("lbl") + name, QString::fromUtf8(parts[p].caption),
                  QRect(8, top, 298, 16), captionStyle, tooltip);
            auto *box = new QPlainTextEdit(frame);
            box->setObjectName(name);
            box->setGeometry(8, top + 18, 298, 192);
            box->setToolTip(tooltip);
            box->setReadOnly(readOnly);
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            if (readOnly)
                box->setStyleSheet(grey);
            controls[p] = box;
            continue;
        }
        label(frame, QStringLiteral("lbl") + name, QString::fromUtf8(parts[p].caption),
              QRect(8, top, 60, 18), captionStyle, tooltip);
        QLineEdit *edit = CanvasControls::field(frame, name, QRect(70, top, 236, 18), tooltip);
        edit->setReadOnly(readOnly);
        if (readOnly)
            edit->setStyleSheet(grey);
        controls[p] = edit;
    }
    return controls;
}

} // namespace

LetterBookWindow::LetterBookWindow(WindowManager &manager, LetterBookModel &model)
    : WorkingWindow(manager, WindowId::Letters), m_model(model)
{
    setOwnEntry(FrameAction::FileSave, [this] { m_model.store(); });
    setOwnEntry(FrameAction::ToolbarPrint, [this] { m_model.printNew(); });
    setOwnEntry(FrameAction::EditCheck, [this] { m_model.check(); });
    setOwnEntry(FrameAction::EditClear, [this] { m_model.clear(); });
    buildStored();
    buildNew();
    connect(&m_model, &LetterBookModel::changed, this, &LetterBookWindow::refresh);
    refresh();
}

void LetterBookWindow::buildStored()
{
    m_storedFrame = new QGroupBox(QStringLiteral("corrispondenza precedente"), canvas());
    m_storedFrame->setObjectName(QStringLiteral("Frame1"));
    m_storedFrame->setToolTip(QStringLiteral("lettere archiviate nella scheda"));
    m_storedFrame->setGeometry(4, 0, 314, 368);
    QWidget *frame = m_storedFrame;
    m_browse = CanvasControls::scrollBar(frame, QStringLiteral("HScroll1"), QRect(8, 20, 244, 16),
                                         LetterBookModel::slotCount, false);
    connect(m_browse, &QScrollBar::valueChanged, this,
            [this](int value) { m_model.browse(value); });
    auto *copy =
        button(frame, QStringLiteral("spost"), QStringLiteral("--->"), QRect(258, 17, 48, 22),
               QStringLiteral("cliccare per copiare la lettera nella corrispondenza da "
                              "inviare"));
    connect(copy, &QPushButton::clicked, this, [this] { m_model.copy(); });
    m_stored = buildParts(frame, storedParts, true);
    auto *print =
        button(frame, QStringLiteral("stampa1"), QStringLiteral("stampa"), QRect(8, 342, 80, 22),
               QStringLiteral("cliccare per stampare la lettera visualizzata"));
    connect(print, &QPushButton::clicked, this, [this] { m_model.printShown(); });
    auto *remove =
        button(frame, QStringLiteral("canc1"), QStringLiteral("elimina"), QRect(226, 342, 80, 22),
               QStringLiteral("cliccare per eliminare dall'archivio la lettera "
                              "visualizzata"));
    connect(remove, &QPushButton::clicked, this, [this] { m_model.deleteShown(); });
}

void LetterBookWindow::buildNew()
{
    m_newFrame = new QGroupBox(QStringLiteral("corrispondenza da inviare"), canvas());
    m_newFrame->setObjectName(QStringLiteral("Frame2"));
    m_newFrame->setToolTip(QStringLiteral("lettera da scrivere ed inviare"));
    m_newFrame->setGeometry(322, 0, 314, 368);
    QWidget *frame = m_newFrame;
    m_new = buildParts(frame, newParts, false);
    for (int p = 0; p < 5; ++p) {
        const Part part = Part(p);
        if (auto *edit = qobject_cast<QLineEdit *>(m_new[p])) {
            connect(edit, &QLineEdit::textEdited, this,
                    [this, part](const QString &text) { m_model.setNewPart(part, text); });
        } else if (auto *box = qobject_cast<QPlainTextEdit *>(m_new[p])) {
            connect(box, &QPlainTextEdit::textChanged, this, [this, part, box] {
                m_model.setNewPart(part, storedText(box->toPlainText()));
            });
        }
    }
    auto *print =
        button(frame, QStringLiteral("stampa2"), QStringLiteral("stampa"), QRect(8, 342, 80, 22),
               QStringLiteral("cliccare per stampare la lettera visualizzata"));
    connect(print, &QPushButton::clicked, this, [this] { m_model.printNew(); });
    auto *store = button(frame, QStringLiteral("salvalettera"), QStringLiteral("archivia"),
                         QRect(226, 342, 80, 22),
                         QStringLiteral("cliccare per archiviare la lettera visualizzata"));
    connect(store, &QPushButton::clicked, this, [this] { m_model.store(); });
}

void LetterBookWindow::buildPrintMenu(QMenu *fileMenu)
{
    QMenu *print = fileMenu->addMenu(FrameTable::action(FrameAction::FilePrint).caption);
    print->setObjectName(QStringLiteral("stampa"));
    auto *left = print->addAction(QStringLiteral("lettera di sinistra"));
    left->setObjectName(QStringLiteral("stampas"));
    connect(left, &QAction::triggered, this, [this] { m_model.printShown(); });
    auto *right = print->addAction(QStringLiteral("lettera di destra"));
    right->setObjectName(QStringLiteral("stampad"));
    connect(right, &QAction::triggered, this, [this] { m_model.printNew(); });
}

void LetterBookWindow::open()
{
    m_model.fill();
    WorkingWindow::open();
}

void LetterBookWindow::refresh()
{
    const QString shown = m_model.shownCaption();
    m_storedFrame->setTitle(shown.isEmpty() ? QStringLiteral("corrispondenza precedente") : shown);
    const QString next = m_model.newCaption();
    m_newFrame->setTitle(next.isEmpty() ? QStringLiteral("corrispondenza da inviare") : next);
    {
        const QSignalBlocker blocker(m_browse);
        m_browse->setValue(m_model.shownNumber());
    }
    for (int p = 0; p < 5; ++p) {
        showPart(m_stored[p], LetterBookModel::part(m_model.shownLetter(), Part(p)));
        showPart(m_new[p], LetterBookModel::part(m_model.newLetter(), Part(p)));
    }
    showStepHint(m_model.stepHint());
}

QStringList LetterBookWindow::inlineHelp() const
{
    return {
        QStringLiteral("- Digitare il testo della lettera a destra, stamparla e archiviarla;"),
        QStringLiteral("- copiare con la freccetta in alto alla data e l'oggetto una lettera "
                       "simile da rispedire;"),
        QStringLiteral("- modificare data, oggetto, saluti e firma se necessario;"),
        QStringLiteral("- eliminare dall'archivio una lettera non più inviata o non più "
                       "necessaria."),
    };
}
