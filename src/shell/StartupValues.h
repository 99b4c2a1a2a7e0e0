#pragma once

#include <QString>

// The program-wide constants set at start-up and the message titles built
// from them.
struct StartupValues
{
    QString productTitle;
    QString subtitle;
    QString version;
    QString versionDate;
    int finalYear = 0;
    QString helpTitle;
    QString checkTitle;
    QString deleteDialogTitle;

    // The constants alone (valoriiniziali).
    static StartupValues initialValues();
    // The constants with the message titles (titolimessaggi).
    static StartupValues withMessageTitles();
};
