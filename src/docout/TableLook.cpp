#include "docout/TableLook.h"

namespace {

TableLook::Border line(int size, const char *colour)
{
    return {QStringLiteral("single"), size, QString::fromLatin1(colour)};
}

TableLook::Border none()
{
    return {QStringLiteral("nil"), 0, QString()};
}

} // namespace

TableLook TableLook::forFormat(TableFormat format)
{
    TableLook look;
    const Border thin = line(4, "000000");
    look.top = look.left = look.bottom = look.right = thin;
    look.insideHorizontal = look.insideVertical = thin;
    look.headerRule = none();
    if (format == TableFormat::Grid) {
        look.headerFill = QStringLiteral("D9D9D9");
        look.headerBold = true;
        look.repeatHeader = true;
    } else if (format == TableFormat::Rules) {
        look.top = look.bottom = line(12, "1F3864");
        look.left = look.right = look.insideVertical = none();
        look.insideHorizontal = line(4, "A6A6A6");
        look.headerRule = line(8, "1F3864");
        look.headerFill = QStringLiteral("DEEAF6");
        look.repeatHeader = true;
    }
    return look;
}
