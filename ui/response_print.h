#pragma once

#include <QList>
#include <QPicture>
#include <QStringList>

#include <functional>

// What the response window gives the printed build sheet while it is open: its figures in plain
// words and its charts as drawn, each a picture to scale. Empty when it has none.
struct TResponsePrint {
    QStringList Figures;
    QList<QPicture> Charts;
};

// Asked each time a build sheet is made, so the sheet has the response as it is then.
using TResponsePrintSource = std::function<TResponsePrint()>;
