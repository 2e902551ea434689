#include "sheet/design_sheet.h"

// Placeholder until the field events land.
void TDesignSheet::SetStatus(TField sender)
{
    FStatusText = std::string(FieldInfo(sender).Hint);
    if (IsLocked(sender))
        FStatusText += " (locked)";
    NotifyStatusChanged();
}
void TDesignSheet::EditThicknessEnter(TField sender)
{
    SetStatus(sender);
}
void TDesignSheet::EditPortDiameterEnter(TField sender)
{
    SetStatus(sender);
}
void TDesignSheet::EditDblClick(TField sender)
{
    if (IsLocked(sender))
        UnlockEdit(sender);
    else
        LockEdit(sender);
    SetStatus(sender);
}
void TDesignSheet::EditExit(TField sender)
{
    NormalizeNumberField(sender);
}
void TDesignSheet::EditF3dBExit(TField sender)
{
    NormalizeNumberField(sender);
}
void TDesignSheet::EditNetVolumeExit(TField sender)
{
    NormalizeNumberField(sender);
}
void TDesignSheet::EditThicknessExit(TField sender)
{
    NormalizeNumberField(sender);
}
void TDesignSheet::EditFcExit(TField sender)
{
    NormalizeNumberField(sender);
}
void TDesignSheet::EditPortDiameterExit(TField sender)
{
    NormalizeNumberField(sender);
}
void TDesignSheet::EditPortLengthExit(TField sender)
{
    NormalizeNumberField(sender);
}
void TDesignSheet::ComboBoxClick(TField) { }
void TDesignSheet::ComboBoxSizeClick(TField) { }
void TDesignSheet::ButtonRecalcClick(TField) { }
