#pragma once

#include <QApplication>
#include <QObject>

// The busy cursor shown while a model gathers data across the job cards.
namespace BusyCursor {

inline void show(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// Shows the busy cursor whenever the model's signal says it is busy.
template <typename Model, typename Signal> void follow(Model *model, Signal signal)
{
    QObject::connect(model, signal, model, &BusyCursor::show);
}

} // namespace BusyCursor
