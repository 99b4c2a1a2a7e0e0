#pragma once

#include "docout/DocumentOpener.h"

// Opens documents with the application the desktop associates with them.
class DesktopDocumentOpener : public DocumentOpener
{
public:
    bool open(const QString &path) override;
};
