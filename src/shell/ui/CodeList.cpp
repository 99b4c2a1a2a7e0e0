#include "shell/ui/CodeList.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace CodeList {

QComboBox *make(QWidget *parent, const QString &objectName, const QRect &geometry,
                const QList<FiscalCode> &codes, const QString &tooltip,
                const std::function<void(const QString &code)> &chosen)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(objectName);
    list->setGeometry(geometry);
    list->setToolTip(tooltip);
    for (int i = 0; i < codes.size(); ++i) {
        list->addItem(codes.at(i).shown, codes.at(i).code);
        list->setItemData(i, codes.at(i).description, Qt::ToolTipRole);
    }
    list->setCurrentIndex(-1);
    QObject::connect(list, &QComboBox::activated, list,
                     [list, chosen](int index) { chosen(list->itemData(index).toString()); });
    return list;
}

void show(QComboBox *list, const QList<FiscalCode> &codes, const QString &code)
{
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(FiscalCodes::indexOf(codes, code));
}

} // namespace CodeList
