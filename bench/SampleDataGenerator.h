#pragma once

// Writes a realistic data folder for benchmarks, the same for the same seed:
// customers and suppliers with contact cards and job cards, the customers'
// ledgers (invoices numbered per year across all customers, in date order),
// outgoings, phases and letters, and the studio settings. Every file goes
// through the store's own writers.

#include "shell/Money.h"
#include "store/DataFolder.h"
#include "store/FileNames.h"
#include "store/LedgerFiles.h"
#include "store/LetterFile.h"
#include "store/NameKeyGuard.h"
#include "store/NameList.h"
#include "store/PhaseFile.h"
#include "store/RegistryFiles.h"
#include "store/StudioFile.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <memory>

class SampleDataGenerator
{
public:
    struct Options
    {
        int customers = 1000;
        int suppliers = 1000;
        int jobsPerName = 5;
        quint32 seed = 20070315;
    };

    struct Summary
    {
        int names = 0;
        int jobCards = 0;
        int payments = 0;
        int invoices = 0;
        int files = 0;
        bool ok = true;
    };

    SampleDataGenerator(const DataFolder &folder, const Options &options)
        : m_folder(folder), m_options(options), m_random(options.seed)
    {}

    Summary generate()
    {
        writeStudio();
        NameList customers;
        NameList suppliers;
        QList<Job> customerJobs;
        for (int i = 0; i < m_options.customers; ++i) {
            const Person person = newPerson(NameKind::Customer);
            customers.append(person.nameKey);
            writeContactCard(person);
            for (int n = 1; n <= m_options.jobsPerName; ++n)
                customerJobs.append(newCustomerJob(person, n));
        }
        for (int i = 0; i < m_options.suppliers; ++i) {
            const Person person = newPerson(NameKind::Supplier);
            suppliers.append(person.nameKey);
            writeContactCard(person);
            for (int n = 1; n <= m_options.jobsPerName; ++n)
                writeSupplierJob(person, n);
        }
        numberInvoices(customerJobs);
        for (const Job &job : customerJobs)
            writeCustomerJob(job);
        count(RegistryFiles::writeLists(m_folder, customers, suppliers), 2);
        m_summary.names = customers.count() + suppliers.count();
        return m_summary;
    }

private:
    struct Town
    {
        const char *name;
        const char *region;
        const char *landRegistryCode;
        const char *areaCode;
    };

    struct Person
    {
        NameKind kind = NameKind::Customer;
        QString nameKey;
        CardFields card;
    };

    struct Payment
    {
        double amount = 0;
        double expenses = 0;
        QDate date;
        bool invoiced = false;
        bool computed = false;
        QString note;
        QString invoiceNumber;
    };

    struct Job
    {
        QString nameKey;
        QString cardKey;
        int number = 0;
        QString jobCardName;
        CardFields card;
        QDate assigned;
        QList<Payment> payments;
    };

    static inline const QStringList surnames = {
        "Rossi",     "Russo",     "Ferrari",     "Esposito",  "Bianchi",    "Romano",
        "Colombo",   "Ricci",     "Marino",      "Greco",     "Bruno",      "Gallo",
        "Conti",     "De Luca",   "Mancini",     "Costa",     "Giordano",   "Rizzo",
        "Lombardi",  "Moretti",   "Barbieri",    "Fontana",   "Santoro",    "Mariani",
        "Rinaldi",   "Caruso",    "Ferrara",     "Galli",     "Martini",    "Leone",
        "Longo",     "Gentile",   "Martinelli",  "Vitale",    "Serra",      "Coppola",
        "De Santis", "D'Angelo",  "Marchetti",   "Parisi",    "Villa",      "Conte",
        "Ferraro",   "Fabbri",    "Bianco",      "Marini",    "Grasso",     "Valentini",
        "Messina",   "Sala",      "De Angelis",  "Gatti",     "Pellegrini", "Palumbo",
        "Sanna",     "Farina",    "Monti",       "Cattaneo",  "Morelli",    "Amato",
        "Silvestri", "Mazza",     "Testa",       "Carbone",   "Giuliani",   "Benedetti",
        "Barone",    "Caputo",    "Montanari",   "Guerra",    "Palmieri",   "Bernardi",
        "Fiore",     "De Rosa",   "Ferretti",    "Bellini",   "Basile",     "Riva",
        "Donati",    "Piras",     "Battaglia",   "Sartori",   "Neri",       "Orlando",
        "D'Amico",   "Dell'Orto", "Dell'Acqua",  "Lo Russo",  "Lucà",       "Pellè",
        "Nicolò",    "Cirò",      "Mastrangelo", "Di Pietro", "Zanetti",    "Tedeschi"};
    static inline const QStringList maleNames = {
        "Marco",    "Giuseppe", "Giovanni",  "Antonio",  "Mario",    "Luigi",    "Francesco",
        "Andrea",   "Luca",     "Stefano",   "Paolo",    "Roberto",  "Davide",   "Matteo",
        "Lorenzo",  "Niccolò",  "Nicolò",    "Simone",   "Federico", "Riccardo", "Gabriele",
        "Emanuele", "Pietro",   "Salvatore", "Vincenzo", "Carlo",    "Sergio",   "Enrico"};
    static inline const QStringList femaleNames = {
        "Maria",     "Anna",     "Giulia", "Francesca", "Chiara",  "Sara",    "Laura",
        "Valentina", "Elena",    "Silvia", "Federica",  "Martina", "Paola",   "Roberta",
        "Giovanna",  "Rosa",     "Lucia",  "Cristina",  "Elisa",   "Ilaria",  "Noemi",
        "Beatrice",  "Caterina", "Teresa", "Daniela",   "Monica",  "Barbara", "Emanuela"};
    static inline const QStringList companyForms = {
        "Edil %1 srl",   "%1 & C. snc",    "Studio tecnico %1", "Tipografia %1",
        "Ferramenta %1", "Impresa %1 srl", "Geostudio %1",      "Cartoleria %1"};
    static inline const QStringList streets = {"via Roma",
                                               "via Garibaldi",
                                               "via Mazzini",
                                               "corso Cavour",
                                               "via Dante Alighieri",
                                               "corso Vittorio Emanuele II",
                                               "via XX Settembre",
                                               "via dei Mille",
                                               "viale Marconi",
                                               "via Verdi",
                                               "via Matteotti",
                                               "piazza della Repubblica",
                                               "via San Francesco d'Assisi",
                                               "via Nazionale",
                                               "largo Santa Lucia",
                                               "via dell'Università",
                                               "viale della Libertà",
                                               "contrada Colle Pineta"};
    static inline const QList<Town> towns = {{"Roma", "Lazio", "H501", "06"},
                                             {"Milano", "Lombardia", "F205", "02"},
                                             {"Napoli", "Campania", "F839", "081"},
                                             {"Torino", "Piemonte", "L219", "011"},
                                             {"Bologna", "Emilia-Romagna", "A944", "051"},
                                             {"Firenze", "Toscana", "D612", "055"},
                                             {"Bari", "Puglia", "A662", "080"},
                                             {"Palermo", "Sicilia", "G273", "091"},
                                             {"Genova", "Liguria", "D969", "010"},
                                             {"Verona", "Veneto", "L781", "045"},
                                             {"Padova", "Veneto", "G224", "049"},
                                             {"Trieste", "Friuli-Venezia Giulia", "L424", "040"},
                                             {"Cagliari", "Sardegna", "B354", "070"},
                                             {"Perugia", "Umbria", "G478", "075"},
                                             {"Ancona", "Marche", "A271", "071"},
                                             {"Pescara", "Abruzzo", "G482", "085"},
                                             {"L'Aquila", "Abruzzo", "A345", "0862"},
                                             {"Chieti", "Abruzzo", "C632", "0871"},
                                             {"Potenza", "Basilicata", "G942", "0971"},
                                             {"Catanzaro", "Calabria", "C352", "0961"},
                                             {"Trento", "Trentino-Alto Adige", "L378", "0461"},
                                             {"Campobasso", "Molise", "B519", "0874"},
                                             {"Forlì", "Emilia-Romagna", "D704", "0543"},
                                             {"Cantù", "Lombardia", "B639", "031"}};
    static inline const QStringList customerWorks = {
        "progetto di ristrutturazione di un appartamento",
        "pratica catastale DOCFA",
        "frazionamento catastale",
        "direzione dei lavori di ampliamento",
        "collaudo statico",
        "perizia di stima di un immobile",
        "certificato di agibilità",
        "DIA per manutenzione straordinaria",
        "permesso di costruire per villetta bifamiliare",
        "rilievo topografico del lotto",
        "calcolo delle strutture in cemento armato",
        "piano di sicurezza e coordinamento",
        "pratica di condono edilizio",
        "voltura catastale per successione",
        "certificazione energetica",
        "accatastamento di un capannone",
        "consulenza tecnica di parte",
        "tipo mappale",
        "computo metrico estimativo",
        "eliminazione delle barriere architettoniche",
        "variante in corso d'opera",
        "sopraelevazione dell'edificio, lato nord"};
    static inline const QStringList supplierWorks = {
        "stampe e copie eliografiche", "fornitura di cancelleria", "consulenza geologica",
        "rilievo strumentale",         "noleggio stazione totale", "aggiornamento software",
        "prove sui materiali",         "visure catastali",         "rilegatura elaborati"};
    static inline const QStringList assignmentWays = {
        "lettera", "delibera", "verbale", "lettera d'incarico", "a voce", "e-mail"};
    static inline const QStringList staff = {"ing. Bianchi", "geom. Ferri", "arch. Sala",
                                             "dott. Neri"};
    static inline const QStringList collaborators = {
        "", "", "geom. Piras", "arch. Lucà", "p.i. D'Amico", "ing. Tedeschi"};
    static inline const QStringList paymentNotes = {"",
                                                    "",
                                                    "",
                                                    "acconto",
                                                    "saldo",
                                                    "bonifico bancario",
                                                    "assegno n. %1",
                                                    "contanti",
                                                    "acconto su parcella, come da accordi"};
    static inline const QStringList studioPhases = {"sopralluogo",
                                                    "rilievo",
                                                    "progetto preliminare",
                                                    "progetto definitivo",
                                                    "progetto esecutivo",
                                                    "pratiche comunali",
                                                    "calcoli strutturali",
                                                    "computo metrico",
                                                    "direzione lavori",
                                                    "contabilità dei lavori",
                                                    "collaudo",
                                                    "pratiche catastali"};
    static inline const QStringList studioExpenseTypes = {"plotter", "rilegature", "software",
                                                          "carburante"};
    static inline const QStringList expenseTypes = {"valori bollati",
                                                    "spese di registro",
                                                    "diritti di uffici pubblici e privati",
                                                    "copie",
                                                    "cancelleria",
                                                    "automobile",
                                                    "telefono",
                                                    "spese postali",
                                                    "viaggi",
                                                    "consulenza esterna",
                                                    "collaboratore diplomato",
                                                    "plotter",
                                                    "rilegature"};
    static inline const QStringList untaxedTypes = {"valori bollati", "spese di registro",
                                                    "diritti di uffici pubblici e privati",
                                                    "spese postali"};
    static inline const QStringList withheldTypes = {"consulenza esterna",
                                                     "collaboratore diplomato"};
    static inline const QStringList mailProviders = {"libero.it",   "tiscali.it", "alice.it",
                                                     "virgilio.it", "email.it",   "yahoo.it"};

    static constexpr double fundPercent = 2;
    static constexpr double vatPercent = 20;
    static constexpr double withholdingPercent = 20;
    static inline const QString studioName = QStringLiteral("Bianchi Mario");

    int between(int low, int high) { return int(m_random.bounded(low, high + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    QString pick(const QStringList &list) { return list[between(0, int(list.size()) - 1)]; }
    QString digits(int count)
    {
        QString out;
        for (int i = 0; i < count; ++i)
            out.append(QChar(u'0' + between(0, 9)));
        return out;
    }
    QDate dateBetween(const QDate &first, const QDate &last)
    {
        return first.addDays(between(0, int(first.daysTo(last))));
    }
    static QString shortDate(const QDate &date)
    {
        return date.toString(QStringLiteral("dd/MM/yy"));
    }
    static QString amount(double value) { return Money::format(value); }

    void count(bool written, int files = 1)
    {
        m_summary.ok = m_summary.ok && written;
        m_summary.files += files;
    }

    // Letters only, upper case, accents dropped: the base of tax codes and
    // e-mail addresses.
    static QString plainLetters(const QString &text)
    {
        QString out;
        for (QChar c : text.normalized(QString::NormalizationForm_D)) {
            if (c.isLetter() && c.unicode() < 128)
                out.append(c.toUpper());
        }
        return out;
    }

    static QString taxCodePart(const QString &text, bool isFirstName)
    {
        QString consonants;
        QString vowels;
        for (QChar c : plainLetters(text))
            (QStringLiteral("AEIOU").contains(c) ? vowels : consonants).append(c);
        if (isFirstName && consonants.size() >= 4)
            return QString(consonants[0]) + consonants[2] + consonants[3];
        return (consonants + vowels + QStringLiteral("XXX")).left(3);
    }

    // The Italian tax code of a person, with its check letter.
    static QString taxCode(const QString &surname, const QString &name, const QDate &birth,
                           bool female, const char *landRegistryCode)
    {
        static const int oddValues[] = {1,  0,  5, 7, 9, 13, 15, 17, 19, 21, 2,  4,  18,
                                        20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};
        const QString code =
            taxCodePart(surname, false) + taxCodePart(name, true) +
            birth.toString(QStringLiteral("yy")) + QChar(u"ABCDEHLMPRST"[birth.month() - 1]) +
            QString::number(birth.day() + (female ? 40 : 0)).rightJustified(2, u'0') +
            QLatin1String(landRegistryCode);
        int sum = 0;
        for (int i = 0; i < code.size(); ++i) {
            const QChar c = code[i];
            const int index = c.isDigit() ? c.digitValue() : c.unicode() - u'A';
            sum += i % 2 == 0 ? oddValues[index] : index;
        }
        return code + QChar(u'A' + sum % 26);
    }

    // An Italian VAT number: seven digits, a three-digit office code, a check digit.
    QString vatNumber()
    {
        const QString body = digits(7) + QString::number(between(1, 100)).rightJustified(3, u'0');
        int sum = 0;
        for (int i = 0; i < body.size(); ++i) {
            int d = body[i].digitValue();
            if (i % 2 == 1) {
                d *= 2;
                if (d > 9)
                    d -= 9;
            }
            sum += d;
        }
        return body + QString::number((10 - sum % 10) % 10);
    }

    QString uniqueName(const QString &candidate)
    {
        const QString key = candidate.toLower();
        if (m_usedNames.contains(key) || !NameKeyGuard::refusal(candidate).isEmpty())
            return {};
        m_usedNames.insert(key);
        return candidate;
    }

    Person newPerson(NameKind kind)
    {
        Person p;
        p.kind = kind;
        const Town &town = towns[between(0, int(towns.size()) - 1)];
        const bool company = kind == NameKind::Supplier && chance(30);
        const bool female = !company && chance(45);
        QString surname;
        QString name;
        for (int attempt = 0; p.nameKey.isEmpty(); ++attempt) {
            surname = pick(surnames);
            name = pick(female ? femaleNames : maleNames);
            QString candidate = company ? pick(companyForms).arg(surname) : surname + u' ' + name;
            if (attempt > 50)
                candidate += u' ' + QString::number(attempt);
            p.nameKey = uniqueName(candidate);
        }
        const QString phone = QLatin1String(town.areaCode) + u' ' + digits(between(6, 7));
        const QString mailName =
            company ? plainLetters(surname).toLower()
                    : plainLetters(name).toLower() + u'.' + plainLetters(surname).toLower();
        QString title;
        if (company)
            title = p.nameKey.endsWith(QLatin1String("srl")) ? "srl" : "società";
        else if (chance(15))
            title = pick({"dott.", "ing.", "arch.", "geom.", "avv."});
        else
            title = female ? "sig.ra" : "sig.";
        const QString vat =
            company || kind == NameKind::Supplier || chance(20) ? vatNumber() : QString();
        const QDate birth = dateBetween(QDate(1940, 1, 1), QDate(1985, 12, 31));
        p.card = {title,
                  p.nameKey,
                  pick(streets) + u' ' + QString::number(between(1, 180)),
                  QLatin1String(town.name),
                  QLatin1String(town.region),
                  company ? vat : taxCode(surname, name, birth, female, town.landRegistryCode),
                  vat,
                  chance(25) ? u'3' + digits(2) + u' ' + digits(7) : phone,
                  chance(30) ? QLatin1String(town.areaCode) + u' ' + digits(6) : QString(),
                  chance(company ? 80 : 45) ? (company ? "info@" + mailName + ".it"
                                                       : mailName + u'@' + pick(mailProviders))
                                            : QString()};
        return p;
    }

    void writeContactCard(const Person &person)
    {
        count(RegistryFiles::writeContactCard(m_folder, person.nameKey, person.card));
    }

    CardFields jobCardFields(const QStringList &works, const QDate &assigned, double fee)
    {
        const QDate delivered = assigned.addDays(between(30, 400));
        int &folderNumber = m_folderNumbers[assigned.year()];
        ++folderNumber;
        return {pick(works),
                shortDate(assigned),
                pick(assignmentWays),
                chance(70) ? shortDate(delivered) : QString(),
                Money::format(fee, Money::Grouping::None),
                QString::number(folderNumber),
                QString(QChar(u'A' + between(0, 5))),
                QString::number(between(1, 6)),
                pick(staff),
                pick(collaborators)};
    }

    Job newCustomerJob(const Person &person, int number)
    {
        Job job;
        job.nameKey = person.nameKey;
        job.cardKey = FileNames::cardKey(person.nameKey, person.kind);
        job.number = number;
        job.jobCardName = FileNames::jobCard(job.cardKey, number);
        job.assigned = dateBetween(QDate(2003, 1, 1), QDate(2008, 6, 30));
        const double fee = between(6, 500) * 50.0;
        job.card = jobCardFields(customerWorks, job.assigned, fee);
        const int paymentCount = std::min(between(0, 5), 4);
        double left = fee * between(30, 100) / 100.0;
        QDate date = job.assigned;
        for (int i = 0; i < paymentCount && left >= 50; ++i) {
            Payment payment;
            const double share = i == paymentCount - 1 ? left : left * between(20, 60) / 100.0;
            payment.amount = std::max(10.0, std::round(share / 10) * 10);
            left -= payment.amount;
            payment.expenses = chance(30) ? between(5, 60) * 5.0 : 0;
            payment.expenses = std::min(payment.expenses, payment.amount / 2);
            date = date.addDays(between(10, 200));
            payment.date = std::min(date, QDate(2008, 12, 31));
            payment.invoiced = chance(75);
            payment.computed = payment.invoiced || chance(30);
            payment.note = pick(paymentNotes);
            if (payment.note.contains(QLatin1String("%1")))
                payment.note = payment.note.arg(digits(6));
            job.payments.append(payment);
        }
        return job;
    }

    // Invoices are numbered per year in the order of their payment dates,
    // from 1, across all customers.
    void numberInvoices(QList<Job> &jobs)
    {
        QList<Payment *> invoiced;
        for (Job &job : jobs) {
            for (Payment &payment : job.payments) {
                if (payment.invoiced)
                    invoiced.append(&payment);
            }
        }
        std::stable_sort(invoiced.begin(), invoiced.end(),
                         [](const Payment *a, const Payment *b) { return a->date < b->date; });
        QHash<int, int> issued;
        for (Payment *payment : invoiced) {
            const int number = ++issued[payment->date.year()];
            payment->invoiceNumber =
                QString::number(number) + u'/' + payment->date.toString(QStringLiteral("yy"));
        }
        m_summary.invoices = int(invoiced.size());
    }

    // The invoice split of a payment: taxable amount, expenses, fund, VAT and
    // withholding, worked back from the total.
    static IncomeRow incomeRow(const Payment &payment)
    {
        IncomeRow row;
        row.acc = amount(payment.amount);
        row.datacc = shortDate(payment.date);
        row.nf = payment.invoiceNumber;
        row.notes = payment.note;
        if (!payment.computed)
            return row;
        const double taxable =
            (payment.amount - payment.expenses) / (1 + vatPercent / 100) / (1 + fundPercent / 100);
        const double taxableRounded = Money::roundToCents(taxable);
        row.impon = amount(taxable);
        row.spe = amount(payment.expenses);
        row.cass = amount(taxableRounded * fundPercent / 100);
        row.iv = amount((1 + fundPercent / 100) * taxableRounded * vatPercent / 100);
        row.rit = amount(taxableRounded * withholdingPercent / 100);
        return row;
    }

    OutgoingTable outgoings(const QDate &assigned)
    {
        OutgoingTable rows;
        const int rowCount = std::min(between(0, 4), 3);
        for (int i = 0; i < rowCount; ++i) {
            OutgoingRow &row = rows[i];
            const double paid = between(1, 100) * 5.0;
            row.sp = amount(paid);
            row.datsp = shortDate(std::min(assigned.addDays(between(0, 300)), QDate(2008, 12, 31)));
            row.tiposp = pick(expenseTypes);
            if (untaxedTypes.contains(row.tiposp)) {
                row.spesp = row.sp;
            } else {
                row.nfspe = chance(50)
                                ? "FT " + QString::number(between(1, 900))
                                : QString::number(between(1, 300)) + u'/' + row.datsp.right(2);
                const double taxable = Money::roundToCents(paid / (1 + vatPercent / 100));
                row.impsp = amount(taxable);
                row.ivsp = amount(paid - taxable);
                if (withheldTypes.contains(row.tiposp))
                    row.ritsp = amount(taxable * withholdingPercent / 100);
            }
        }
        return rows;
    }

    PhaseTable phases()
    {
        PhaseTable entries;
        const int first = between(0, int(studioPhases.size()) - 3);
        const int phaseCount = std::min(between(2, 6), int(studioPhases.size()) - first);
        const int finishedCount = between(0, phaseCount);
        for (int i = 0; i < phaseCount; ++i) {
            PhaseEntry &entry = entries[i];
            entry.phase = studioPhases[first + i];
            entry.started = i <= finishedCount ? PhaseFlag::Ticked
                            : chance(20)       ? PhaseFlag::Cleared
                                               : PhaseFlag::NeverTouched;
            entry.finished = i < finishedCount ? PhaseFlag::Ticked : PhaseFlag::NeverTouched;
            if (entry.started == PhaseFlag::Ticked) {
                const int halfHours = between(1, 80);
                entry.hours = QString::number(halfHours / 2) +
                              (halfHours % 2 ? QStringLiteral(",5") : QString());
            }
            if (chance(15))
                entry.notes = pick({"in attesa del parere comunale", "sopralluogo con il cliente",
                                    "integrazione richiesta, da consegnare"});
        }
        return entries;
    }

    QList<Letter> letters(const QString &nameKey, const QString &work, const QDate &assigned)
    {
        QList<Letter> out;
        const int letterCount = std::min(between(0, 5), 3);
        for (int i = 0; i < letterCount; ++i) {
            Letter letter;
            letter.date =
                dateBetween(assigned, assigned.addDays(365)).toString(QStringLiteral("dd/MM/yyyy"));
            letter.subject = work;
            letter.text = "Spett.le " + nameKey +
                          ",\r\ncon la presente si trasmette, come "
                          "d'accordo, la documentazione relativa a: " +
                          work +
                          ".\r\nRestando a disposizione per ogni chiarimento, si porgono "
                          "cordiali saluti.";
            letter.greetings = QStringLiteral("Distinti saluti");
            letter.signature = studioName;
            out.append(letter);
        }
        return out;
    }

    // Letters are stored one at a time, so the file holds exactly the letters.
    void writeLetters(const QString &jobCardName, const QList<Letter> &newLetters)
    {
        if (newLetters.isEmpty())
            return;
        LetterTable stored;
        for (qsizetype i = 0; i + 1 < newLetters.size(); ++i)
            stored[i] = newLetters[i];
        count(LetterFile::writeWithNewLetter(m_folder, jobCardName, stored, newLetters.last()));
    }

    void writeCustomerJob(const Job &job)
    {
        count(RegistryFiles::writeJobCard(m_folder, job.cardKey, job.number, job.card));
        IncomeTable income;
        for (qsizetype i = 0; i < job.payments.size(); ++i)
            income[i] = incomeRow(job.payments[i]);
        count(LedgerFiles::writeIncome(m_folder, job.jobCardName, income));
        count(LedgerFiles::writeOutgoings(m_folder, job.jobCardName, outgoings(job.assigned)));
        if (chance(75))
            count(PhaseFile::write(m_folder, job.jobCardName, phases()));
        writeLetters(job.jobCardName, letters(job.nameKey, job.card[0], job.assigned));
        m_summary.payments += int(job.payments.size());
        ++m_summary.jobCards;
    }

    void writeSupplierJob(const Person &person, int number)
    {
        const QString cardKey = FileNames::cardKey(person.nameKey, person.kind);
        const QString jobCardName = FileNames::jobCard(cardKey, number);
        const QDate assigned = dateBetween(QDate(2003, 1, 1), QDate(2008, 6, 30));
        const CardFields card = jobCardFields(supplierWorks, assigned, between(2, 200) * 25.0);
        count(RegistryFiles::writeJobCard(m_folder, cardKey, number, card));
        count(LedgerFiles::writeOutgoings(m_folder, jobCardName, outgoings(assigned)));
        writeLetters(jobCardName, letters(person.nameKey, card[0], assigned));
        ++m_summary.jobCards;
    }

    void writeStudio()
    {
        StudioSettings studio;
        studio.rag = "ing.";
        studio.nom = studioName;
        studio.ind = "via Nazionale 12";
        studio.cit = "Pescara";
        studio.reg = "Abruzzo";
        studio.cod = taxCode("Bianchi", "Mario", QDate(1968, 4, 21), false, "G482");
        studio.piv = vatNumber();
        studio.tel = "085 4212345";
        studio.numfax = "085 4212346";
        studio.em = "studio@ingbianchi.it";
        studio.sit = "www.ingbianchi.it";
        studio.altr = "iscritto all'Ordine degli Ingegneri di Pescara, n. 1234";
        studio.den = "Inarcassa";
        studio.percassa = "2";
        studio.periva = "20";
        studio.perrit = "20";
        studio.fasi = studioPhases;
        studio.tipispesa = studioExpenseTypes;
        count(StudioFile::write(m_folder, studio));
    }

    const DataFolder &m_folder;
    Options m_options;
    QRandomGenerator m_random;
    QSet<QString> m_usedNames;
    QHash<int, int> m_folderNumbers;
    Summary m_summary;
};

// A fresh sample folder (by default 1000 customers and 1000 suppliers), in
// memory (/dev/shm) where the system offers it: every write goes through a
// temporary file and a sync, which on a disk takes minutes for 39,000 files.
// Tells on `out` what was generated (with the number of invoices when asked)
// and how long it took; null when no temporary folder can be made.
inline std::unique_ptr<QTemporaryDir>
generateSampleFolder(QTextStream &out, const SampleDataGenerator::Options &options = {},
                     bool withInvoices = false)
{
    const QString memory = QStringLiteral("/dev/shm");
    auto generated = std::make_unique<QTemporaryDir>(
        QFileInfo(memory).isWritable() ? memory + QStringLiteral("/gestrum-bench-XXXXXX")
                                       : QString());
    if (!generated->isValid())
        return nullptr;
    QElapsedTimer timer;
    timer.start();
    const auto summary = SampleDataGenerator(DataFolder(generated->path()), options).generate();
    out << "generated " << summary.names << " names, " << summary.jobCards << " job cards, ";
    if (withInvoices)
        out << summary.invoices << " invoices, ";
    out << summary.files << " files in " << generated->path() << " (" << timer.elapsed()
        << " ms)\n";
    out.flush();
    return generated;
}
