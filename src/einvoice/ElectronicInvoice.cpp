#include "einvoice/ElectronicInvoice.h"

#include "einvoice/EInvoiceAssembly.h"
#include "einvoice/EInvoiceFolder.h"
#include "einvoice/EInvoiceXml.h"

#include <QDir>

ElectronicInvoice::Outcome ElectronicInvoice::write(const EInvoiceRequest &request,
                                                    const QString &dataFolderPath,
                                                    const AnotherCheck &another)
{
    const QString invoice = QStringLiteral("La fattura elettronica n. ") + request.number;
    const EInvoiceAssembly assembly(request);
    if (!assembly.isComplete()) {
        return {false, QString(),
                invoice + QStringLiteral(" non è stata scritta. Da correggere:\n- ") +
                    assembly.problems().join(QStringLiteral(";\n- ")) +
                    QStringLiteral(".\nI dati dello studio si completano nella finestra Dati "
                                   "studio, quelli del cliente nella sua scheda anagrafica.")};
    }
    const EInvoiceFolder folder(dataFolderPath);
    const QString vatNumber = assembly.content().seller.vatNumber;
    const QString earlier =
        folder.fileHolding(vatNumber, assembly.content().number, assembly.content().date);
    if (!earlier.isEmpty() && another && !another(earlier))
        return {};
    const QString progressive = folder.nextProgressive(vatNumber);
    const QString name = EInvoiceFolder::fileName(vatNumber, progressive);
    if (progressive.isEmpty() ||
        !folder.write(name, EInvoiceXml::write(assembly.content(), progressive))) {
        return {false, QString(),
                invoice +
                    QStringLiteral(" non è stata scritta: verificare lo spazio su disco e i "
                                   "permessi della cartella \"") +
                    QDir::toNativeSeparators(folder.path()) + QStringLiteral("\".")};
    }
    return {true, QDir(folder.path()).absoluteFilePath(name), QString()};
}
