#include "stats/ui/StatisticsWindow.h"

#include "shell/ui/CanvasControls.h"
#include "stats/StatisticsModel.h"
#include "stats/StatisticsOptions.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

using CanvasControls::indexed;
using End = StatisticsModel::End;

constexpr int optionHeight = 22;
constexpr int optionStep = 24;

QGroupBox *frame(QWidget *parent, const QString &objectName, const QString &title,
                 const QRect &geometry)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(objectName);
    box->setGeometry(geometry);
    return box;
}

QLabel *heading(QWidget *parent, const QString &text, const QRect &geometry, const QString &tooltip)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(text);
    label->setGeometry(geometry);
    label->setToolTip(tooltip);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QComboBox *list(QWidget *parent, const QString &objectName, const QStringList &items,
                const QRect &geometry)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->addItems(items);
    box->setGeometry(geometry);
    return box;
}

} // namespace

StatisticsWindow::StatisticsWindow(WindowManager &manager, RegistryModel &registry)
    : WorkingWindow(manager, WindowId::Statistics),
      m_model(std::make_unique<StatisticsModel>(workspace(), registry))
{
    setOwnEntry(FrameAction::FilePrint, [this] { m_model->printResult(); });
    setOwnEntry(FrameAction::ToolbarPrint, [this] { m_model->printResult(); });
    buildOptions();
    buildPeriod();
    buildTexts();
    connect(m_model.get(), &StatisticsModel::changed, this, &StatisticsWindow::refresh);
    connect(m_model.get(), &StatisticsModel::busyChanged, this, &StatisticsWindow::showBusy);
    refresh();
}

StatisticsWindow::~StatisticsWindow() = default;

void StatisticsWindow::buildOptions()
{
    QGroupBox *options = frame(canvas(), QStringLiteral("Frame1"),
                               QStringLiteral("statistiche dello studio"), {6, 2, 436, 256});
    heading(options, QStringLiteral("pc"), {10, 16, 150, 16},
            QStringLiteral("risultati visualizzati nella finestra"));
    heading(options, QStringLiteral("Word"), {222, 16, 150, 16},
            QStringLiteral("risultati esportati su Word"));
    heading(options, QStringLiteral("web"), {222, 36 + 2 * optionStep + 6, 150, 16},
            QStringLiteral("risultati visualizzati tramite internet"));
    for (int i = 1; i <= StatisticsOptions::count; ++i) {
        // Options 1 to 9 on the left; 10 and 11 on the right under "Word",
        // 12 to 15 under "web".
        const bool left = i <= 9;
        const int x = left ? 8 : 222;
        const int y = left ? 34 + (i - 1) * optionStep
                           : (i <= 11 ? 34 + (i - 10) * optionStep
                                      : 36 + 2 * optionStep + 24 + (i - 12) * optionStep);
        auto *option = new QRadioButton(StatisticsOptions::caption(i), options);
        option->setObjectName(indexed(QStringLiteral("opz"), i));
        option->setGeometry(x, y, 188, optionHeight);
        connect(option, &QRadioButton::clicked, this, [this, i] { m_model->choose(i); });
        QPushButton *why = CanvasControls::button(
            options, indexed(QStringLiteral("spiega"), i), QStringLiteral("?"),
            {x + 190, y, 18, optionHeight},
            QStringLiteral("cliccare per visualizzare brevi spiegazioni sui risultati della "
                           "statistica"));
        connect(why, &QPushButton::clicked, this, [this, i] { m_model->explain(i); });
    }
}

void StatisticsWindow::buildPeriod()
{
    m_period = frame(canvas(), QStringLiteral("Frame2"), QStringLiteral("periodo di riferimento"),
                     {446, 2, 188, 112});
    const QStringList months = StatisticsPeriod::monthNames();
    const QStringList years = StatisticsPeriod::yearTexts(m_model->currentYear());
    const QString tips[2] = {
        QStringLiteral("scegliere il mese e l'anno di partenza della statistica"),
        QStringLiteral("scegliere il mese e l'anno di termine della statistica")};
    const QString captions[2] = {QStringLiteral("dal primo del mese di"),
                                 QStringLiteral("alla fine del mese di")};
    for (int item = 0; item < 2; ++item) {
        const int top = 18 + item * 46;
        auto *caption = new QLabel(captions[item], m_period);
        caption->setGeometry(8, top, 150, 16);
        caption->setToolTip(tips[item]);
        m_months[item] =
            list(m_period, indexed(QStringLiteral("t"), item), months, {8, top + 18, 100, 22});
        m_years[item] =
            list(m_period, indexed(QStringLiteral("a"), item), years, {112, top + 18, 68, 22});
        const End end = item == 0 ? End::Start : End::End;
        connect(m_months[item], &QComboBox::activated, this,
                [this, end](int index) { m_model->setMonth(end, index + 1); });
        connect(m_years[item], &QComboBox::activated, this, [this, end](int index) {
            m_model->setYear(end, StatisticsPeriod::firstYear + index);
        });
    }
    QPushButton *why = CanvasControls::button(
        m_period, indexed(QStringLiteral("spiega"), StatisticsOptions::periodExplanation),
        QStringLiteral("?"), {162, 16, 18, 18},
        QStringLiteral("cliccare per visualizzare brevi spiegazioni sui risultati della "
                       "statistica"));
    connect(why, &QPushButton::clicked, this,
            [this] { m_model->explain(StatisticsOptions::periodExplanation); });
}

void StatisticsWindow::buildTexts()
{
    const auto text = [](QGroupBox *box, const QString &objectName) {
        auto *label = new QLabel(box);
        label->setObjectName(objectName);
        label->setGeometry(8, 18, box->width() - 16, box->height() - 24);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    };
    m_explanation =
        text(frame(canvas(), QStringLiteral("Frame3"),
                   QStringLiteral("spiegazioni della statistica scelta"), {446, 118, 188, 246}),
             QStringLiteral("chefa"));
    m_result = text(frame(canvas(), QStringLiteral("Frame4"),
                          QStringLiteral("risultati della richiesta"), {6, 262, 436, 102}),
                    QStringLiteral("risulta"));
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void StatisticsWindow::refresh()
{
    const StatisticsPeriod &period = m_model->period();
    const int months[2] = {period.startMonth, period.endMonth};
    const int years[2] = {period.startYear, period.endYear};
    for (int item = 0; item < 2; ++item) {
        const QSignalBlocker monthBlocker(m_months[item]);
        const QSignalBlocker yearBlocker(m_years[item]);
        m_months[item]->setCurrentIndex(months[item] - 1);
        m_years[item]->setCurrentIndex(years[item] - StatisticsPeriod::firstYear);
    }
    m_period->setEnabled(m_model->isPeriodEnabled());
    m_explanation->setText(m_model->explained());
    m_result->setText(m_model->result());
    showStepHint(m_model->stepHint());
}

void StatisticsWindow::showBusy(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

QStringList StatisticsWindow::inlineHelp() const
{
    return {
        QStringLiteral("- La finestra fornisce le statistiche dei dati archiviati;"),
        QStringLiteral("- visualizzare le informazioni cliccando sul tasto con il simbolo '?';"),
        QStringLiteral("- visualizzare i risultati scegliendo il tipo di statistica ed il "
                       "periodo di riferimento."),
    };
}
