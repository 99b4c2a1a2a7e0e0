#include "store/FiscalCodes.h"

namespace FiscalCodes {

const QList<FiscalCode> &regimes()
{
    static const QList<FiscalCode> list = {
        {QStringLiteral("RF01"), QStringLiteral("RF01 ordinario"),
         QStringLiteral("Regime ordinario")},
        {QStringLiteral("RF19"), QStringLiteral("RF19 forfettario"),
         QStringLiteral("Regime forfettario (art. 1, commi 54-89, L. 190/2014)")},
        {QStringLiteral("RF02"), QStringLiteral("RF02 minimi"),
         QStringLiteral("Regime dei contribuenti minimi (art. 1, c.96-117, L. 244/2007)")},
        {QStringLiteral("RF17"), QStringLiteral("RF17 IVA cassa"),
         QStringLiteral("IVA per cassa (art. 32-bis, D.L. 83/2012)")},
        {QStringLiteral("RF18"), QStringLiteral("RF18 altro"), QStringLiteral("Altro")},
    };
    return list;
}

const QList<FiscalCode> &funds()
{
    static const QList<FiscalCode> list = {
        {QStringLiteral("TC04"), QStringLiteral("TC04 Inarcassa"),
         QStringLiteral("Cassa nazionale previdenza e assistenza ingegneri e architetti liberi "
                        "professionisti")},
        {QStringLiteral("TC03"), QStringLiteral("TC03 geometri"),
         QStringLiteral("Cassa previdenza e assistenza geometri")},
        {QStringLiteral("TC17"), QStringLiteral("TC17 EPPI"),
         QStringLiteral("Ente previdenza periti industriali e periti industriali laureati (EPPI)")},
        {QStringLiteral("TC18"), QStringLiteral("TC18 EPAP"),
         QStringLiteral("Ente previdenza e assistenza pluricategoriale (EPAP): agronomi, "
                        "forestali, geologi, chimici, attuari")},
        {QStringLiteral("TC22"), QStringLiteral("TC22 INPS"), QStringLiteral("INPS")},
        {QStringLiteral("TC01"), QStringLiteral("TC01 avvocati"),
         QStringLiteral("Cassa nazionale previdenza e assistenza avvocati e procuratori legali")},
        {QStringLiteral("TC02"), QStringLiteral("TC02 commerc."),
         QStringLiteral("Cassa previdenza dottori commercialisti")},
        {QStringLiteral("TC06"), QStringLiteral("TC06 ragionieri"),
         QStringLiteral("Cassa nazionale previdenza e assistenza ragionieri e periti commerciali")},
        {QStringLiteral("TC08"), QStringLiteral("TC08 ENPACL"),
         QStringLiteral("Ente nazionale previdenza e assistenza consulenti del lavoro (ENPACL)")},
    };
    return list;
}

const QList<FiscalCode> &payments()
{
    static const QList<FiscalCode> list = {
        {QStringLiteral("MP05"), QStringLiteral("bonifico"), QStringLiteral("bonifico")},
        {QStringLiteral("MP01"), QStringLiteral("contanti"), QStringLiteral("contanti")},
        {QStringLiteral("MP02"), QStringLiteral("assegno"), QStringLiteral("assegno")},
        {QStringLiteral("MP08"), QStringLiteral("carta"), QStringLiteral("carta di pagamento")},
    };
    return list;
}

const QList<FiscalCode> &forms()
{
    static const QList<FiscalCode> list = {
        {QStringLiteral("persona"), QStringLiteral("individuale"),
         QStringLiteral("professionista persona fisica (ritenuta RT01)")},
        {QStringLiteral("associazione"), QStringLiteral("associato"),
         QStringLiteral("associazione di professionisti, studio associato (ritenuta RT01)")},
        {QStringLiteral("societa"), QStringLiteral("società"),
         QStringLiteral("studio costituito in società (ritenuta RT02)")},
    };
    return list;
}

int indexOf(const QList<FiscalCode> &codes, const QString &code)
{
    for (int i = 0; i < codes.size(); ++i) {
        if (codes.at(i).code == code)
            return i;
    }
    return -1;
}

} // namespace FiscalCodes
