#include "PrintingStudio.h"

#include "registry/RegistryModel.h"
#include "store/NameList.h"

const QStringList PrintingStudio::letterhead = {"ing.",
                                                "Studio Tecnico Rossi",
                                                "via Nazionale 12",
                                                "Città di Castello",
                                                "c.f.: RSSMRA65C12C745Z",
                                                "p.iva: 01234560547",
                                                "tel.: 075 8551234",
                                                "fax: 075 8551235",
                                                "email: studio@rossi.it",
                                                "sito: www.studiorossi.it"};

PrintingStudio::PrintingStudio(const QString &fixture, const QDateTime &printTime)
    : TestStudio(fixture), studio(session.studioSettings()),
      prints(session, session.registry(), printTime)
{
    session.openRegistry();
    dialogs.clear();
}

void PrintingStudio::open(NameKind kind, const QString &name)
{
    RegistryModel &registry = session.registry();
    registry.setScrollPosition(kind, registry.list(kind).find(name));
    registry.select(kind, 1);
}
