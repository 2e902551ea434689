#pragma once

#include "construction/build_plan.h"
#include "ui/build_window/box_drawing.h"
#include "ui/response_print.h"

#include <QByteArray>

#include <functional>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPaintDevice;
class QSizeF;
class TDesignExtras;
class TDesignSheet;

// What the printed build sheet holds: the design's fields with the driver's and amplifier's
// inputs beside them, the box's figures and checks, the cut list and the drawing, then the
// response window's figures and charts when it has them.
struct TBuildSheet {
    std::string Title;
    std::vector<std::string> Fields; // "Vas (liter): 50", in sheet order
    std::vector<std::string> Inputs; // "Sd (cm²): 480": the driver's sizes taken, the data set
    std::vector<std::string> Figures;
    TResponsePrint Response;
    std::vector<std::vector<std::string>> CutList; // header row first
    std::vector<std::vector<std::string>> PortList; // PortCutRows, or none
    TBuildPlan Plan;
    TUnitChoice Units;
};

// slotAirSpeed, when not empty, follows the checks; the plan's PortLengthNote the port check.
TBuildSheet ComposeBuildSheet(const TDesignSheet &sheet, const TDesignExtras &extras,
    const TBuildPlan &plan, const TUnitChoice &units, const std::string &slotAirSpeed,
    TResponsePrint response);

// On device (a printer or a PDF writer), from the top left within the page margins: the box on
// the first page, the response on the next.
void PaintBuildSheet(QPagedPaintDevice &device, const TBuildSheet &buildSheet);
// The same on any device, in a printable area of points (1/72″) from its top left; newPage
// starts the next page on the device.
void PaintBuildSheet(QPaintDevice &device, const QSizeF &points, const TBuildSheet &buildSheet,
    const std::function<void()> &newPage);

// The sheet as an A4 PDF, in memory, so the file can be written in one step.
QByteArray BuildSheetPdf(const TBuildSheet &buildSheet);
