#pragma once

#include <QString>

struct StartupValues;

// The texts of the about box (informa).
namespace AboutText {

QString caption(const StartupValues &values);
// "edizione professionale - versione 2.06.05   2007- 2011"
QString edition(const StartupValues &values);
QString notice(const StartupValues &values);

} // namespace AboutText
