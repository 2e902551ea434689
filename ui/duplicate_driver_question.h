#pragma once

#include "drivers/duplicate_driver.h"

class QString;
class QWidget;

// Asks what Import does with a driver the library has already, "<driverName> is already in the
// library as <fileName's name part>. Replace it or keep both?": Replace, Keep both, the default
// so that one Enter loses nothing, or Cancel, which Escape gives too.
TDuplicateDriver ReplaceOrKeepBoth(
    QWidget *parent, const QString &driverName, const QString &fileName);
