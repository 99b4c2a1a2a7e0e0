#pragma once

#include <QString>

// What the electronic invoice needs of the studio beyond the studio settings
// file, kept in a companion file of its own ("Gestrum-studio-datife") so that
// the settings file keeps its format.
struct StudioFiscalData
{
    QString regime;    // RegimeFiscale code, "RF01" ordinary, "RF19" flat-rate...
    QString cap;       // postal code of the studio, five digits
    QString provincia; // two-letter province
    QString cassa;     // TipoCassa code of the national fund, "TC04"...
    QString forma;     // "persona", "associazione" or "societa"
    QString pagamento; // ModalitaPagamento code, "MP05" bank transfer...

    bool operator==(const StudioFiscalData &) const = default;
};

// The kind of customer, which decides the withholding: a private consumer
// withholds nothing; a business, an entity or a professional is a
// withholding agent; a customer not marked keeps the studio's percentage.
enum class CustomerKind
{
    Unmarked,
    Consumer,
    Business
};

// What the electronic invoice needs of a customer beyond the contact card,
// in a companion file beside it ("Gestrum-<name>-datife").
struct CustomerFiscalData
{
    CustomerKind kind = CustomerKind::Unmarked;
    QString codiceDestinatario; // the recipient code, seven characters
    QString pec;                // certified e-mail address
    QString cap;
    QString provincia;

    bool operator==(const CustomerFiscalData &) const = default;
};
