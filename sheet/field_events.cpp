#include "sheet/design_sheet.h"

#include <cstddef>
#include <string>
#include <utility>

// Each handler tidies the field just left and runs its fixed sequence. An error leaves at once:
// the steps already run keep what they wrote and the rest do not run.

using enum TField;

void TDesignSheet::RunStandardCascade()
{
    CalcF3dBFromCar();
    CalcNetVolume();
    CalcFcFromVolume();
    CalcPortLength();
    CalcTotalVolume();
}

void TDesignSheet::SetStatus(TField sender)
{
    std::string status(FieldInfo(sender).Hint);
    if (IsLocked(sender))
        status += " (locked)";
    if (status == FStatusText)
        return;
    FStatusText = std::move(status);
    NotifyStatusChanged();
}

// Entering an empty wall thickness proposes the usual 22 mm board.
void TDesignSheet::EditThicknessEnter(TField sender)
{
    SetStatus(sender);
    if (FieldIsEmpty(Text(EditThickness)) && !IsLocked(EditThickness))
        SetText(EditThickness, FormatGeneral(2.2));
}

// Entering an empty port diameter proposes a port that suits the driver size (cm).
void TDesignSheet::EditPortDiameterEnter(TField sender)
{
    SetStatus(sender);
    if (!FieldIsEmpty(Text(EditPortDiameter)) || IsLocked(EditPortDiameter))
        return;
    SetText(EditPortDiameter, SelectedIndex(ComboBoxSize) == 0 ? FormatGeneral(7.5) : "10");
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
    RunStandardCascade();
}

void TDesignSheet::EditF3dBExit(TField sender)
{
    NormalizeNumberField(sender);
    CalcNetVolume();
    CalcFcFromVolume();
    CalcPortLength();
    CalcTotalVolume();
}

// A typed net volume runs the F-3dB back from the box instead of forward from the car.
void TDesignSheet::EditNetVolumeExit(TField sender)
{
    NormalizeNumberField(sender);
    CalcF3dBFromVolume();
    CalcFcFromVolume();
    CalcPortLength();
    CalcTotalVolume();
}

void TDesignSheet::EditThicknessExit(TField sender)
{
    NormalizeNumberField(sender);
    CalcTotalVolume();
}

void TDesignSheet::EditFcExit(TField sender)
{
    NormalizeNumberField(sender);
    CalcPortLength();
    CalcTotalVolume();
}

void TDesignSheet::EditPortDiameterExit(TField sender)
{
    NormalizeNumberField(sender);
    CalcPortLength();
    CalcTotalVolume();
}

// A typed port length runs Fc back from the port.
void TDesignSheet::EditPortLengthExit(TField sender)
{
    NormalizeNumberField(sender);
    CalcFcFromPort();
    CalcTotalVolume();
}

void TDesignSheet::ComboBoxClick(TField)
{
    RunStandardCascade();
}

// A new size brings its typical driver displacement (litres) unless the user locked their own.
void TDesignSheet::ComboBoxSizeClick(TField)
{
    if (!IsLocked(EditSpeakerVolume)) {
        constexpr double VolumeBySize[] = { 1.2, 2, 2.8 };
        SetText(EditSpeakerVolume,
            FormatGeneral(VolumeBySize[static_cast<std::size_t>(SelectedIndex(ComboBoxSize))]));
    }
    RunStandardCascade();
}

// Deliberately the forward chain only: it never runs F-3dB from the volume or Fc from the port.
void TDesignSheet::ButtonRecalcClick(TField)
{
    RunStandardCascade();
}
