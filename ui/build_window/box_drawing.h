#pragma once

#include "construction/build_plan.h"
#include "response/unit_texts.h"

#include <QRectF>
#include <QWidget>

#include <vector>

class QPainter;

// The box to scale in area: the front (the baffle with its cut-outs, the frames dotted, and the
// round port or the slot's mouth) and the left side beside it (walls, second baffle, the slot's
// walls or the port's tube, the drivers' depth dashed), both at one scale, dimensioned outside.
// Every text lies within area and covers no other; returns their boxes, for checking that.
std::vector<QRectF> PaintBoxDrawing(
    QPainter &painter, const QRectF &area, const TBuildPlan &plan, const TUnitChoice &units);

// The drawing as a widget; empty while the plan has a problem.
class TBoxDrawing : public QWidget {
    Q_OBJECT

public:
    TBoxDrawing();
    void ShowPlan(const TBuildPlan &plan, const TUnitChoice &units);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TBuildPlan FPlan;
    TUnitChoice FUnits;
};
