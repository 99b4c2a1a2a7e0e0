#include "help/ui/AboutBox.h"

#include "help/AboutText.h"
#include "help/ui/HelpLayout.h"
#include "shell/StartupValues.h"
#include "shell/ui/CanvasControls.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

AboutBox::AboutBox(const StartupValues &values)
{
    setObjectName(QStringLiteral("informa"));
    setWindowTitle(AboutText::caption(values));
    const QSize size(440, 250);
    QFont base(QStringLiteral("DejaVu Sans"));
    base.setPointSizeF(9);
    setFont(base);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picIcon"));
    picture->setGeometry(12, 12, 48, 48);
    picture->setPixmap(
        QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(40, 40));
    picture->setAlignment(Qt::AlignCenter);

    const auto label = [this, &base](const QString &name, const QString &text,
                                     const QRect &geometry, double points, bool bold) {
        auto *l = new QLabel(text, this);
        l->setObjectName(name);
        l->setGeometry(geometry);
        l->setWordWrap(true);
        QFont f = base;
        f.setPointSizeF(points);
        f.setBold(bold);
        l->setFont(f);
        return l;
    };
    label(QStringLiteral("Label1"), values.productTitle, QRect(72, 10, 356, 30), 16, true);
    label(QStringLiteral("Label2"), values.subtitle, QRect(72, 42, 356, 22), 10, false);
    label(QStringLiteral("Label6"), AboutText::edition(values), QRect(72, 68, 356, 22), 9, false);

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(12, 100, 416, 4);

    label(QStringLiteral("lblDisclaimer"), AboutText::notice(values), QRect(12, 112, 300, 120), 8,
          false);
    QPushButton *ok = CanvasControls::button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"),
                                             QRect(330, 204, 98, 28), QString());
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    HelpLayout::apply(this, size);
}
