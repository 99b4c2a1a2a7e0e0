#include "accounts/InvoiceNumbering.h"

#include "accounts/InvoiceNumberReader.h"
#include "registry/RegistryModel.h"
#include "registry/RegistryWalk.h"
#include "shell/Money.h"
#include "shell/Workspace.h"
#include "store/Cp1252.h"
#include "store/FolderIndex.h"

#include <QFile>
#include <QVarLengthArray>

#include <algorithm>

namespace {

// What the numbering keeps of an income file: the year digits of its
// invoices, beside the file's stamp in the index (a file rarely holds more
// than four invoices, so they stay in place and counting them touches no
// other memory).
using InvoiceYears = QVarLengthArray<double, 4>;

InvoiceYears invoiceYears(QByteArrayView income)
{
    InvoiceYears years;
    InvoiceNumberReader::scan(
        income, [&](QByteArrayView number) { years.append(InvoiceNumbering::yearDigits(number)); });
    return years;
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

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
    return !invoiceNumber.isEmpty() && yearDigits(invoiceNumber) == year - 2000;
}

double InvoiceNumbering::yearDigits(const QString &invoiceNumber)
{
    // Nearly every number ends in two digits: read directly, as the leading
    // number of those two would read them.
    const QStringView last = QStringView(invoiceNumber).right(2);
    if (last.size() == 2 && isDigit(last[0].unicode()) && isDigit(last[1].unicode()))
        return (last[0].unicode() - u'0') * 10 + (last[1].unicode() - u'0');
    return Money::leadingNumber(invoiceNumber.right(2));
}

double InvoiceNumbering::yearDigits(QByteArrayView invoiceNumber)
{
    // One byte a character: two ASCII digits at the end are the number's
    // last two characters, and need no decoding.
    const QByteArrayView last = invoiceNumber.last(std::min<qsizetype>(2, invoiceNumber.size()));
    if (last.size() == 2 && isDigit(char16_t(last[0])) && isDigit(char16_t(last[1])))
        return (last[0] - '0') * 10 + (last[1] - '0');
    return yearDigits(Cp1252::decode(invoiceNumber));
}

QString InvoiceNumbering::numberAfter(int issued, const QString &paymentDate)
{
    QString number = QString::number(issued + 1) + u'/' + paymentDate.mid(6, 2);
    return number.remove(u' ');
}

int InvoiceNumbering::countIssued(int year)
{
    const RegistryWalk::Place place = RegistryWalk::placeOf(m_registry);
    FolderIndex &index = m_workspace.dataFolder().index();
    const QByteArray incomeSuffix = QFile::encodeName(FileNames::income(QString()));
    QByteArray incomeFile;
    int issued = 0;
    const double yearWanted = year - 2000;
    const auto countInvoices = [&](const RegistryWalk::Visit &visit) {
        const InvoiceYears &years =
            index.value(visit.companionFile(incomeFile, incomeSuffix), &invoiceYears);
        issued += int(std::count(years.cbegin(), years.cend(), yearWanted));
    };
    RegistryWalk(m_workspace, m_registry)
        .walk(NameKind::Customer, RegistryWalk::Cards::UpToFirstWithoutFee, countInvoices);
    RegistryWalk::restore(m_registry, place);
    return issued;
}
