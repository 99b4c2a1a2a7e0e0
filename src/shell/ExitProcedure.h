#pragma once

#include <QStringList>

class Workspace;

// The exit procedure (uscita): one question, then every loaded window is
// unloaded in a fixed order without saving.
namespace ExitProcedure {

// The windows in the order they are unloaded.
const QStringList &unloadOrder();

// Asks whether to leave; true unless the answer is No (the default).
bool confirm(const Workspace &workspace);

} // namespace ExitProcedure
