/*
 * Turns a control event into a call on the sheet: a runner picks a TDesignSheet member function by
 * field and calls it with that field as the sender. Entering and choosing find a handler for
 * whatever field they get, while leaving may find none.
 */
#include "sheet/field_handlers.h"

#include "sheet/design_sheet.h"

namespace {

using THandler = void (TDesignSheet::*)(TField);

THandler EnterHandler(TField field)
{
    switch (field) {
    case TField::EditThickness:
        return &TDesignSheet::EditThicknessEnter;
    case TField::EditPortDiameter:
        return &TDesignSheet::EditPortDiameterEnter;
    // The two handlers above call SetStatus themselves, so the hint appears on entering those
    // fields too.
    default:
        return &TDesignSheet::SetStatus;
    }
}

THandler ChooseHandler(TField list)
{
    return list == TField::ComboBoxSize ? &TDesignSheet::ComboBoxSizeClick
                                        : &TDesignSheet::ComboBoxClick;
}

// Name and Total volume are only kept, and the button acts on its click; a list runs its
// cascade again when it is left.
THandler LeaveHandler(TField field)
{
    switch (field) {
    case TField::EditVas:
    case TField::EditFs:
    case TField::EditQts:
    case TField::EditSpeakerVolume:
        return &TDesignSheet::EditExit;
    case TField::EditF3dB:
        return &TDesignSheet::EditF3dBExit;
    case TField::EditNetVolume:
        return &TDesignSheet::EditNetVolumeExit;
    case TField::EditThickness:
        return &TDesignSheet::EditThicknessExit;
    case TField::EditFc:
        return &TDesignSheet::EditFcExit;
    case TField::EditPortDiameter:
        return &TDesignSheet::EditPortDiameterExit;
    case TField::EditPortLength:
        return &TDesignSheet::EditPortLengthExit;
    default:
        // Leaving ComboBoxSize also rewrites an unlocked speaker volume: with the second item
        // selected, 2 replaces whatever the field held.
        return IsList(field) ? ChooseHandler(field) : nullptr;
    }
}

} // namespace

void RunEnterHandler(TDesignSheet &sheet, TField field)
{
    (sheet.*EnterHandler(field))(field);
}

void RunLeaveHandler(TDesignSheet &sheet, TField field)
{
    // A call through a null member pointer is undefined, hence the test.
    if (const THandler handler = LeaveHandler(field))
        (sheet.*handler)(field);
}

void RunChooseHandler(TDesignSheet &sheet, TField list)
{
    (sheet.*ChooseHandler(list))(list);
}
