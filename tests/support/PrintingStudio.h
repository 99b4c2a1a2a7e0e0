#pragma once

#include "TestStudio.h"

#include "registry/RegistryPrints.h"
#include "settings/StudioSettingsModel.h"
#include "store/FileNames.h"

#include <QDateTime>
#include <QStringList>

// A studio ready for the registry's prints: the registry opened as at
// start-up (the lists and the studio settings read), on a copy of a fixture folder (by
// default "prints-registry"), with the dialogs shown while loading forgotten.
class PrintingStudio : public TestStudio
{
public:
    // The ten letterhead lines the studio of "prints-registry" prints.
    static const QStringList letterhead;

    explicit PrintingStudio(const QString &fixture = QStringLiteral("prints-registry"),
                            const QDateTime &printTime = QDateTime::currentDateTime());

    // Scrolls the list so that the name stands in row 1, and selects it.
    void open(NameKind kind, const QString &name);

    StudioSettingsModel &studio;
    RegistryPrints prints;
};
