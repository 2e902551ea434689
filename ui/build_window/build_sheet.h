#pragma once

#include "construction/build_plan.h"
#include "ui/build_window/box_drawing.h"

#include <QByteArray>

#include <string>
#include <vector>

class QPagedPaintDevice;
class TDesignSheet;

// What the printed build sheet holds: the design's fields, the box's figures and checks, the
// cut list and the drawing.
struct TBuildSheet {
    std::string Title;
    std::vector<std::string> Fields; // "Vas (liter): 50", in sheet order
    std::vector<std::string> Figures;
    std::vector<std::vector<std::string>> CutList; // header row first
    TBuildPlan Plan;
    TDrawingUnits Units;
};

TBuildSheet ComposeBuildSheet(
    const TDesignSheet &sheet, const TBuildPlan &plan, const TDrawingUnits &units);

// One page on device (a printer or a PDF writer), from its top left within the page margins.
void PaintBuildSheet(QPagedPaintDevice &device, const TBuildSheet &buildSheet);

// The sheet as an A4 PDF, in memory, so the file can be written in one step.
QByteArray BuildSheetPdf(const TBuildSheet &buildSheet);
