#pragma once

#include "sheet/field.h"

// Told after every change the sheet makes, so a view can stay in step at once.
class TSheetObserver {
public:
    virtual void FieldChanged(TField field) = 0; // text, selection or lock
    virtual void StatusChanged() = 0;

protected:
    ~TSheetObserver() = default;
};
