#pragma once

class QCoreApplication;

// Qt's own dialogs and context menus (the file dialog of "&Elimina...", the
// menu of a text field) speak Italian like the rest of the program: Qt's
// Italian translations, installed with Qt's translation package, are loaded
// into the application.
namespace QtTranslations {

// False when the translations are not installed: Qt's texts stay English.
bool installItalian(QCoreApplication &app);

} // namespace QtTranslations
