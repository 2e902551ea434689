#pragma once

#include "design/design.h"
#include "design/design_extra_keys.h"
#include "sheet/design_sheet.h"
#include "tests/core/twelve_inch_sheet.h"
#include "tests/ui/child_control.h"
#include "ui/response_window/frequency_chart.h"

#include <QChartView>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

#include <utility>

// What the response window's tests give it, as the user would, and read off its charts.

// The 12-inch example, with the reset sheet's Small CC, and its driver and amplifier: 480 cm²,
// Xmax 12 mm, 4 Ω, Qes 0.45 and Pe 300 W, on 500 W.
inline void SetTwelveInchExample(TDesign &design)
{
    namespace Key = DesignExtraKey;
    TypeTwelveInch(design.Sheet());
    for (const auto &[key, text] :
        { std::pair { Key::Sd, "480" }, { Key::Xmax, "12" }, { Key::Re, "4" }, { Key::Qes, "0.45" },
            { Key::Pe, "300" }, { Key::AmplifierPower, "500" } })
        design.Extras().SetText(key, text);
}

// As the user types: the old text selected and typed over, key by key.
inline void TypeOver(QLineEdit &edit, const QString &text)
{
    edit.setFocus();
    edit.selectAll();
    if (text.isEmpty())
        QTest::keyClick(&edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(&edit, text);
}

// The window's chart of that name, or the test ends there.
inline const TFrequencyChart &FrequencyChart(const QWidget &window, const char *chart)
{
    const auto *view =
        dynamic_cast<const TFrequencyChart *>(ChildControl<QChartView>(window, chart));
    if (!view)
        qFatal("%s is not a frequency chart", chart);
    return *view;
}
