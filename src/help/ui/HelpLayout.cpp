#include "help/ui/HelpLayout.h"

#include "shell/ui/ClsResize.h"

#include <QScreen>
#include <QWidget>

namespace HelpLayout {

ClsResize *apply(QWidget *window, QSize size, std::optional<int> left)
{
    window->resize(size);
    auto *resize = new ClsResize(window);
    resize->setSourceForm(window);
    resize->SizeFormToScreen(75);
    window->resize(size);
    if (left) {
        const QScreen *screen = window->screen();
        const int screenLeft = screen ? screen->availableGeometry().left() : 0;
        window->move(screenLeft + *left, window->y());
    }
    return resize;
}

} // namespace HelpLayout
