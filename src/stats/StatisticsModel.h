#pragma once

#include "shell/WindowModel.h"
#include "stats/PeriodFigures.h"
#include "stats/StatisticsPeriod.h"

#include <QDate>
#include <QString>

#include <functional>

class RegistryModel;

// The statistics window (statistiche): the period, the option last chosen
// and its result sentence, the explanation shown, and the documents it
// writes. Every statistic gathers afresh from the ledgers of all job cards.
class StatisticsModel : public WindowModel
{
    Q_OBJECT

public:
    enum class End
    {
        Start,
        End
    };

    // "today" gives the current year and the certifications' date.
    StatisticsModel(Workspace &workspace, RegistryModel &registry,
                    std::function<QDate()> today = &QDate::currentDate);

    // As the window loads: January to December of the current year, no
    // option chosen, nothing explained or computed.
    void reset();

    const StatisticsPeriod &period() const { return m_period; }
    int currentYear() const { return m_today().year(); }
    int lastOption() const { return m_option; }
    bool isPeriodEnabled() const { return m_periodEnabled; }
    QString result() const { return m_result; }       // risulta
    QString explained() const { return m_explained; } // chefa

    // t_Click, a_Click: a month 1 to 12, a full year. Out of sequence the
    // choice stays and nothing is computed; otherwise the option last chosen
    // runs again (statistic 1 when none was).
    void setMonth(End end, int month);
    void setYear(End end, int year);
    // opz_Click
    void choose(int option);
    // spiega_Click
    void explain(int index);
    // stampa_Click: the result to a document.
    void printResult();

    static QString sequenceMessage()
    {
        return QStringLiteral("Scegliere periodi in sequenza temporale.");
    }
    static QString wholeYearMessage();
    // The step hint once an option is chosen.
    static QString chosenHint();
    static QString sentence(int option, const StatisticsPeriod &period, const IncomeFigures &income,
                            const OutgoingFigures &outgoings);
    // A count or an amount as a plain number with a blank for the sign (" 5", " 12.5").
    static QString plainNumber(qint64 cents);

signals:
    void busyChanged(bool busy);

private:
    void periodChanged();
    void certifications();
    void nameLists();
    void openPage(int option);
    // The address of a web option's page: the studio's own, else the program's.
    QString pageAddress(int option) const;
    // Tells how many documents a run wrote and where.
    void tellWritten(int written);
    QString documentsFolder() const;
    std::function<void(bool)> busyShown();

    RegistryModel &m_registry;
    std::function<QDate()> m_today;
    StatisticsPeriod m_period;
    int m_option = 0;
    bool m_periodEnabled = true;
    QString m_result;
    QString m_explained;
};
