#pragma once

#include "einvoice/EInvoiceContent.h"
#include "einvoice/EInvoiceRequest.h"

#include <QStringList>

// Turns what the program holds into the content of the electronic invoice,
// after checking what the exchange system would reject: missing or malformed
// identities, addresses, recipient, and figures that do not fit the
// percentages. Each problem is one Italian line naming the data.
class EInvoiceAssembly
{
public:
    explicit EInvoiceAssembly(const EInvoiceRequest &request);

    const QStringList &problems() const { return m_problems; }
    bool isComplete() const { return m_problems.isEmpty(); }
    // Meaningful only when complete.
    const EInvoiceContent &content() const { return m_content; }

    // The stamp duty is due on an invoice whose amounts outside VAT exceed
    // 77,47 euro.
    static constexpr qint64 stampThreshold = 7747;
    static constexpr qint64 stampDuty = 200;

private:
    void checkStudio();
    void checkCustomer();
    void checkFigures();
    void assemble();
    EInvoiceParty seller() const;
    EInvoiceParty buyer() const;

    const EInvoiceRequest &m_request;
    QStringList m_problems;
    EInvoiceContent m_content;
};
