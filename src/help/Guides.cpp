#include "help/Guides.h"

#include <QFile>

// The texts are resources of this library, registered by name.
static void registerGuideTexts()
{
    Q_INIT_RESOURCE(help);
}

namespace Guides {

const QList<Guide> &all()
{
    static const QList<Guide> guides = {
        {QStringLiteral("manuale"), QStringLiteral("MANUALE D'USO RAPIDO")},
        {QStringLiteral("guidafunzionamento"), QStringLiteral("FUNZIONAMENTO DEL PROGRAMMA")},
        {QStringLiteral("guidaarchivio"), QStringLiteral("ARCHIVIO DATI")},
        {QStringLiteral("guidastampa"), QStringLiteral("COME STAMPARE")},
        {QStringLiteral("guidastudio"), QStringLiteral("Finestra DATI DELLO STUDIO")},
        {QStringLiteral("guidaanagrafica"), QStringLiteral("Finestra ANAGRAFICA")},
        {QStringLiteral("guidalavorative"), QStringLiteral("Finestra FASI LAVORATIVE")},
        {QStringLiteral("guidalettere"), QStringLiteral("Finestra CORRISPONDENZA")},
        {QStringLiteral("guidaacconti"), QStringLiteral(" Finestra ENTRATE E USCITE")},
        {QStringLiteral("guidafatture"), QStringLiteral("Finestra FATTURE")},
        {QStringLiteral("guidaarchiviazione"), QStringLiteral("Finestra ARCHIVIO")},
        {QStringLiteral("guidastatistiche"), QStringLiteral("Finestra STATISTICHE")},
        {QStringLiteral("guidamassime"), QStringLiteral("Finestra MASSIME")},
        {QStringLiteral("guidamodelli"), QStringLiteral("Finestra MODELLI")},
    };
    return guides;
}

const Guide *find(const QString &window)
{
    for (const Guide &guide : all())
        if (guide.window == window)
            return &guide;
    return nullptr;
}

QString text(const QString &window)
{
    static const bool registered = (registerGuideTexts(), true);
    Q_UNUSED(registered);
    QFile file(QStringLiteral(":/help/") + window + QStringLiteral(".txt"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // One block: the line ends of the file are only where it was wrapped.
    return QString::fromUtf8(file.readAll())
        .trimmed()
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace Guides
