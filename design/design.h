#pragma once

#include "design/design_extras.h"
#include "sheet/design_sheet.h"

// One design as a file holds it and the windows show it: the sheet's sixteen fields and the
// values beyond them. Each keeps its own observers.
class TDesign {
public:
    TDesignSheet &Sheet() { return FSheet; }
    const TDesignSheet &Sheet() const { return FSheet; }
    TDesignExtras &Extras() { return FExtras; }
    const TDesignExtras &Extras() const { return FExtras; }

private:
    TDesignSheet FSheet;
    TDesignExtras FExtras;
};
