#include "docout/Paragraph.h"

QString Paragraph::text() const
{
    QString all;
    for (const Run &run : runs)
        all += run.pageBreak ? QStringLiteral("\f") : run.text;
    return all;
}
