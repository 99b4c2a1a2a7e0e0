#include "accounts/InvoiceNumbering.h"

#include "accounts/InvoiceNumberReader.h"
#include "registry/RegistryModel.h"
#include "registry/RegistryWalk.h"
#include "shell/Money.h"
#include "shell/Session.h"
#include "store/FolderIndex.h"

#include <QFile>

#include <algorithm>

InvoiceNumbering::InvoiceNumbering(Session &session) : m_session(session) {}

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
    if (invoiceNumber.isEmpty())
        return false;
    // Nearly every number ends in two digits: read directly, as the leading
    // number of those two would read them.
    const QStringView last = QStringView(invoiceNumber).right(2);
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (last.size() == 2 && isDigit(last[0]) && isDigit(last[1]))
        return (last[0].unicode() - u'0') * 10 + (last[1].unicode() - u'0') == year - 2000;
    return Money::leadingNumber(invoiceNumber.right(2)) == year - 2000;
}

QString InvoiceNumbering::numberAfter(int issued, const QString &paymentDate)
{
    QString number = QString::number(issued + 1) + u'/' + paymentDate.mid(6, 2);
    return number.remove(u' ');
}

int InvoiceNumbering::countIssued(int year)
{
    RegistryModel &registry = m_session.registry();
    const RegistryWalk::Place place = RegistryWalk::placeOf(registry);
    FolderIndex &index = m_session.dataFolder().index();
    const QByteArray incomeSuffix = QFile::encodeName(FileNames::income(QString()));
    QByteArray incomeFile;
    int issued = 0;
    const auto countInvoices = [&](const RegistryWalk::Visit &visit) {
        const QStringList &numbers = index.value(visit.companionFile(incomeFile, incomeSuffix),
                                                 &InvoiceNumberReader::readBytes);
        for (const QString &number : numbers)
            issued += isOfYear(number, year) ? 1 : 0;
    };
    RegistryWalk(m_session).walk(NameKind::Customer, RegistryWalk::Cards::UpToFirstWithoutFee,
                                 countInvoices);
    RegistryWalk::restore(registry, place);
    return issued;
}
