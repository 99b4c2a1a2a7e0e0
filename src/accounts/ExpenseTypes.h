#pragma once

#include <QStringList>

struct StudioSettings;

// The expense types offered for an outgoing row: the sixteen built in,
// then the studio's preset ones. Any other typed text is accepted as well.
namespace ExpenseTypes {

QStringList builtIn();

// The built-in types followed by the studio's presets 1 to the number of
// non-empty presets.
QStringList offered(const StudioSettings &studio);

} // namespace ExpenseTypes
