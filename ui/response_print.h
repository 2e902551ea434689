#pragma once

#include <QList>
#include <QPicture>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

// The size, in points, each chart is drawn at for the printed sheet: two side by side across
// an A4 page within its margins, three down, so that every text prints at its own size.
inline constexpr QSizeF PrintedChartPoints { 250, 180 };

// A chart as the printed sheet takes it: what it shows, and the chart as drawn, to scale.
struct TPrintedChart {
    QString Title;
    QPicture Picture;
};

// What the response window gives the printed build sheet while it is open: its figures in plain
// words and its charts. Empty when it has none.
struct TResponsePrint {
    QStringList Figures;
    QList<TPrintedChart> Charts;
};

// Asked each time a build sheet is made, so the sheet has the response as it is then.
using TResponsePrintSource = std::function<TResponsePrint()>;
