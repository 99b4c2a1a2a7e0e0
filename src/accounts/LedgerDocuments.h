#pragma once

#include "docout/OutputResult.h"
#include "store/Letter.h"

#include <QDate>

class LedgerModel;
class Workspace;

// The documents of the ledger of one job card: the payment reminder, as a
// letter for the letter book or composed directly, and the print of the
// whole ledger. None of them writes a data file.
class LedgerDocuments
{
public:
    LedgerDocuments(Workspace &workspace, LedgerModel &ledger);

    // sollecito (lett.): the reminder as the letter to send, dated with a
    // two-digit year.
    Letter reminderLetter(const QDate &today = QDate::currentDate()) const;
    // sollecito (W): the reminder on the letterhead with the table of every
    // payment received, dated with a four-digit year.
    OutputResult remindInWord(const QDate &today = QDate::currentDate());
    // stampa: both sections of the ledger; refuses when the first row of
    // both tables has no amount.
    OutputResult print();

private:
    QString fee() const;
    QString received() const;
    QString balance() const;
    void composeReminder(const QDate &today);
    void composeLedger();
    OutputResult finish(const QString &hintBefore);

    Workspace &m_workspace;
    LedgerModel &m_ledger;
};
