#pragma once

#include "drivers/driver_units.h"
#include "tests/core/typed_text.h"

// The texts of a 12-inch driver, as the user types them with the given decimal separator; no
// displacement.
inline TDriverTexts TypedW12(char separator = '.')
{
    TDriverTexts driver;
    driver.Maker = "Acme";
    driver.Model = "W12";
    driver.Vas = Typed("56.6", separator);
    driver.Fs = Typed("28.5", separator);
    driver.Qts = Typed("0.38", separator);
    driver.Size = "12\"";
    driver.Sd = Typed("506.7", separator);
    driver.Xmax = Typed("12.5", separator);
    driver.Re = Typed("3.6", separator);
    driver.Qes = Typed("0.41", separator);
    driver.Pe = "500";
    return driver;
}
