#pragma once

#include "phases/PhaseSheetModel.h"

class DocumentBuilder;
struct StudioSettings;

// The phase sheet as a document on the studio letterhead: the frame's
// caption, a table of the phases up to the last one named with the totals
// as last shown, then the general notes.
namespace PhaseSheetPrint {

struct Sheet
{
    QString customer; // names the document
    QString caption;
    PhaseTable entries;
    QString hourlyCost;
    PhaseTotals totals;
};

// The highest entry with a phase name, 0 when none.
int lastNamed(const PhaseTable &entries);

void compose(DocumentBuilder &document, const StudioSettings &studio, const Sheet &sheet);

} // namespace PhaseSheetPrint
