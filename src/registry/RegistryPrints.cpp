#include "registry/RegistryPrints.h"

#include "docout/BaseFont.h"
#include "docout/DocumentBuilder.h"
#include "registry/CardCaptions.h"
#include "registry/RegistryModel.h"
#include "settings/StudioLetterhead.h"
#include "shell/Dialogs.h"
#include "shell/Workspace.h"

namespace {

constexpr TableFormat tableFormat = TableFormat::Grid;

void fillCardTable(DocumentBuilder &document, const char *secondHeading,
                   const std::array<const char *, 10> &captions, const CardFields &fields)
{
    document.addTable(11, 2);
    document.setTableFontSize(12);
    document.setCell(1, 1, QStringLiteral("tipologie"));
    document.setCell(1, 2, QString::fromUtf8(secondHeading));
    for (int i = 0; i < 10; ++i) {
        document.setCell(i + 2, 1, QString::fromUtf8(captions[i]));
        document.setCell(i + 2, 2, fields[i]);
    }
    document.applyTableFormat(tableFormat);
}

} // namespace

RegistryPrints::RegistryPrints(Workspace &workspace, RegistryModel &registry, const QDateTime &when)
    : m_workspace(workspace), m_registry(registry), m_document(workspace.documents()), m_when(when)
{}

QString RegistryPrints::stamp() const
{
    return m_when.toString(QStringLiteral("yyyy-MM-dd hh.mm"));
}

QString RegistryPrints::kindWord() const
{
    return m_registry.currentKind() == NameKind::Customer ? QStringLiteral("CLIENTE")
                                                          : QStringLiteral("FORNITORE");
}

// "- CLIENTE Rezev Uroze": follows the job number directly.
QString RegistryPrints::namePart(const QString &name) const
{
    return QStringLiteral("- ") + kindWord() + u' ' + name;
}

QString RegistryPrints::openName() const
{
    return m_registry.list(m_registry.currentKind()).name(m_registry.currentPosition());
}

void RegistryPrints::begin(const QString &name, int blankLines)
{
    m_document.start(name.trimmed());
    m_document.setFont(BaseFont::name(), 12);
    StudioLetterhead::type(m_document, m_workspace.studio());
    m_document.type(QString(blankLines, QChar(u'\r')));
}

OutputResult RegistryPrints::nameList(NameKind kind)
{
    const bool customers = kind == NameKind::Customer;
    begin((customers ? QStringLiteral("elenco clienti ") : QStringLiteral("elenco fornitori ")) +
              stamp(),
          2);
    m_document.setFontSize(16);
    m_document.type(customers ? QStringLiteral("ELENCO DEI CLIENTI ARCHIVIATI\r\r")
                              : QStringLiteral("ELENCO DEI FORNITORI ARCHIVIATI\r\r"));
    m_document.appendParagraph();

    // The names up to the first empty one; entries past the count are never
    // printed, whatever they still hold.
    const NameList &names = m_registry.list(kind);
    int n = 0;
    while (n < names.count() && !names.name(n + 1).isEmpty())
        ++n;
    m_document.addTable(n + 1, 3);
    m_document.setTableFontSize(10);
    m_document.setCell(1, 1, QStringLiteral("progressivo"));
    m_document.setCell(
        1, 2, customers ? QStringLiteral("numero cliente") : QStringLiteral("numero fornitore"));
    m_document.setCell(1, 3,
                       customers ? QStringLiteral("denominazione cliente")
                                 : QStringLiteral("denominazione fornitore"));
    for (int i = 1; i <= n; ++i) {
        m_document.setCell(i + 1, 1, u' ' + QString::number(i));
        m_document.setCell(i + 1, 2, QString::number(names.registration(i)));
        m_document.setCell(i + 1, 3, names.name(i));
    }
    m_document.applyTableFormat(tableFormat);
    return m_document.finish();
}

void RegistryPrints::contactBlock(const QString &kindWord, const CardFields &contact, Series series)
{
    m_document.setFontSize(14);
    m_document.type(QStringLiteral("SCHEDA ARCHIVIATA DEL ") + kindWord + QStringLiteral("\r\r"));
    m_document.setFontSize(12);
    m_document.type(QStringLiteral("Dati anagrafici:"));
    fillCardTable(m_document, "dati", CardCaptions::contact, contact);
    if (series == Series::All)
        m_document.type(QStringLiteral("\r\r"));
}

OutputResult RegistryPrints::contactCard()
{
    if (m_registry.currentCardKey().isEmpty()) {
        m_workspace.dialogs().message(
            Dialogs::Icon::Critical, m_workspace.values().checkTitle,
            QStringLiteral("Non è stato scelto alcun cliente o fornitore."));
        return {};
    }
    const QString kind = kindWord();
    begin(QStringLiteral("scheda ") + kind.toLower() + u' ' +
              m_registry.contact()[RegistryModel::Nom],
          2);
    m_document.appendParagraph();
    contactBlock(kind, m_registry.contact(), Series::One);
    return m_document.finish();
}

OutputResult RegistryPrints::contactCards()
{
    const NameKind kind = m_registry.currentKind();
    begin((kind == NameKind::Customer ? QStringLiteral("schede clienti ")
                                      : QStringLiteral("schede fornitori ")) +
              stamp(),
          2);
    m_document.appendParagraph();
    const NameList &names = m_registry.list(kind);
    const QString word = kindWord();
    if (names.count() == 0)
        contactBlock(word, CardFields{}, Series::All);
    for (int i = 1; i <= names.count(); ++i) {
        const auto card = RegistryFiles::readContactCard(m_workspace.dataFolder(), names.name(i));
        contactBlock(word, card.value_or(CardFields{}), Series::All);
    }
    return m_document.finish();
}

void RegistryPrints::jobBlock(int jobNumber, const QString &namePart, const CardFields &job,
                              Series series)
{
    m_document.appendParagraph();
    m_document.setParagraphText(QStringLiteral("\rSCHEDA LAVORO N. ") + QString::number(jobNumber) +
                                namePart + QStringLiteral("\r\r"));
    fillCardTable(m_document, "dato", CardCaptions::job, job);
    if (series == Series::All)
        m_document.appendParagraph();
}

OutputResult RegistryPrints::jobCard()
{
    const QString name = openName();
    begin(QStringLiteral("scheda lavoro %1 ").arg(m_registry.jobNumber()) + name, 1);
    m_document.setFontSize(16);
    jobBlock(m_registry.jobNumber(), namePart(name), m_registry.job(), Series::One);
    return m_document.finish();
}

OutputResult RegistryPrints::jobCards()
{
    const QString name = openName();
    begin(QStringLiteral("schede lavoro ") + name, 1);
    m_document.setFontSize(16);
    const QString part = namePart(name);
    for (int j = 1; j <= FileNames::maxJobNumber; ++j) {
        m_registry.setJobNumber(j);
        if (m_registry.job()[RegistryModel::Lav].isEmpty())
            break;
        jobBlock(j, part, m_registry.job(), Series::All);
    }
    return m_document.finish();
}
