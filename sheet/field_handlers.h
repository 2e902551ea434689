#pragma once

#include "sheet/field.h"

class TDesignSheet;

// Which sheet operation each control event runs, by the control's field; a control whose event
// has no handler runs nothing.
void RunEnterHandler(TDesignSheet &sheet, TField field);
void RunLeaveHandler(TDesignSheet &sheet, TField field);
void RunChooseHandler(TDesignSheet &sheet, TField list);
