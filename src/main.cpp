#include "shell/Session.h"
#include "shell/ui/QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QtDialogs dialogs;
    Session session(QDir::currentPath(), dialogs);
    QLabel window(session.values().productTitle + QStringLiteral(" - ") +
                  session.values().subtitle);
    window.show();
    return app.exec();
}
