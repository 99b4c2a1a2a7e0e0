#pragma once

#include <QList>
#include <QString>

// The codes of the electronic invoice the studio chooses from, each with the
// short text shown in a list and the full description from the invoice
// schema (its tooltip).
struct FiscalCode
{
    QString code;
    QString shown;
    QString description;
};

namespace FiscalCodes {

const QList<FiscalCode> &regimes();  // RegimeFiscale
const QList<FiscalCode> &funds();    // TipoCassa
const QList<FiscalCode> &payments(); // ModalitaPagamento
const QList<FiscalCode> &forms();    // the studio's form: natural person, association, company

// The index of a code in a list, -1 when absent.
int indexOf(const QList<FiscalCode> &codes, const QString &code);

} // namespace FiscalCodes
