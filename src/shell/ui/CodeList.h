#pragma once

#include "store/FiscalCodes.h"

#include <QString>

#include <functional>

class QComboBox;
class QRect;
class QWidget;

// A drop-down list of codes (fiscal regime, fund type...): each entry shows
// its short text, with the full description as its tooltip; nothing is
// chosen while the code held is empty or unknown.
namespace CodeList {

QComboBox *make(QWidget *parent, const QString &objectName, const QRect &geometry,
                const QList<FiscalCode> &codes, const QString &tooltip,
                const std::function<void(const QString &code)> &chosen);

// Shows the code without reporting it as chosen.
void show(QComboBox *list, const QList<FiscalCode> &codes, const QString &code);

} // namespace CodeList
