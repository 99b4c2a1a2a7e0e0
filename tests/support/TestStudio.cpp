#include "TestStudio.h"

#include "Fixtures.h"

TestStudio::TestStudio(const QString &fixture, bool openerSucceeds)
    : dir(Fixtures::copyOf(fixture)), opener(openerSucceeds),
      session(dir->path(), dialogs, opener, browser)
{}
