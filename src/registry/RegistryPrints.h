#pragma once

#include "docout/OutputResult.h"
#include "store/FileNames.h"
#include "store/RegistryFiles.h"

#include <QDateTime>
#include <QString>

class DocumentBuilder;
class RegistryModel;
class Workspace;

// The six prints of the registry window, each a new document that begins
// with the studio letterhead: the customer or supplier list, the contact
// card shown or those of a whole list, the job card shown or every job card
// of the open name. They read the registry as it stands and write no data
// file; each returns what became of its document.
class RegistryPrints
{
public:
    // The step hint while a print is composed and once it is shown.
    static QString loadingHint() { return QStringLiteral("sto caricando WORD"); }
    static QString finishedHint() { return QStringLiteral("ho visualizzato i dati su WORD"); }

    // The time names the list documents ("elenco clienti 2026-12-12 10.31").
    RegistryPrints(Workspace &workspace, RegistryModel &registry,
                   const QDateTime &when = QDateTime::currentDateTime());

    // stampaclienti, stampafornitori: every name of the list, in list order.
    OutputResult nameList(NameKind kind);
    // stampascheda: the contact card shown. Refused, with a message, while
    // no name is open.
    OutputResult contactCard();
    // stampaschede: the stored contact card of every name of the current
    // kind's list, in list order.
    OutputResult contactCards();
    // stampalavoro: the job card shown, even when empty.
    OutputResult jobCard();
    // stampalavori: job cards 1, 2, ... of the open name up to the first
    // without work (or up to the last, 100); the registry is left showing
    // the job card where the series stopped.
    OutputResult jobCards();

private:
    enum class Series
    {
        One,
        All
    };

    void begin(const QString &name, int blankLines);
    void contactBlock(const QString &kindWord, const CardFields &contact, Series series);
    void jobBlock(int jobNumber, const QString &namePart, const CardFields &job, Series series);
    QString openName() const;
    QString namePart(const QString &name) const;
    QString kindWord() const;
    QString stamp() const;

    Workspace &m_workspace;
    RegistryModel &m_registry;
    DocumentBuilder &m_document;
    QDateTime m_when;
};
