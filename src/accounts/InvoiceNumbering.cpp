#include "accounts/InvoiceNumbering.h"

#include "accounts/InvoiceNumberReader.h"
#include "registry/RegistryModel.h"
#include "registry/RegistryWalk.h"
#include "shell/Money.h"
#include "shell/Workspace.h"

#include <algorithm>

InvoiceNumbering::InvoiceNumbering(Workspace &workspace, RegistryModel &registry)
    : m_workspace(workspace), m_registry(registry)
{}

std::optional<int> InvoiceNumbering::paymentYear(const QString &date)
{
    const QString digits = date.mid(6, 2);
    if (digits.size() != 2 || !std::all_of(digits.cbegin(), digits.cend(),
                                           [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    return 2000 + digits.toInt();
}

bool InvoiceNumbering::isOfYear(const QString &invoiceNumber, int year)
{
    return !invoiceNumber.isEmpty() && Money::leadingNumber(invoiceNumber.right(2)) == year - 2000;
}

QString InvoiceNumbering::numberAfter(int issued, const QString &paymentDate)
{
    QString number = QString::number(issued + 1) + u'/' + paymentDate.mid(6, 2);
    return number.remove(u' ');
}

int InvoiceNumbering::countIssued(int year)
{
    const RegistryWalk::Place place = RegistryWalk::placeOf(m_registry);
    const DataFolder &folder = m_workspace.dataFolder();
    int issued = 0;
    const auto countInvoices = [&](const RegistryWalk::Visit &visit) {
        for (const QString &number : InvoiceNumberReader::read(folder, visit.jobCardName()))
            issued += isOfYear(number, year) ? 1 : 0;
    };
    RegistryWalk(m_workspace, m_registry).walk(NameKind::Customer, RegistryWalk::Cards::UpToFirstWithoutFee,
                                 countInvoices);
    RegistryWalk::restore(m_registry, place);
    return issued;
}
