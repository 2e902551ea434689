#pragma once

#include <span>
#include <string_view>

// The sixteen fields in sheet order (also the order of the design file), then the button that
// field events can come from. Each name is the control name the window gives the field.
enum class TField {
    EditName,
    EditVas,
    EditFs,
    EditQts,
    ComboBoxSize,
    EditSpeakerVolume,
    ComboBoxElements,
    ComboBoxCartype,
    ComboBoxMusictype,
    EditF3dB,
    EditNetVolume,
    EditThickness,
    EditFc,
    EditPortDiameter,
    EditPortLength,
    EditTotalVolume,
    ButtonRecalc
};

inline constexpr int SheetFieldCount = 16; // EditName .. EditTotalVolume

enum class TFieldKind { TextEdit, NumberEdit, List, Button };

struct TFieldInfo {
    TField Field;
    std::string_view ControlName; // "EditVas"
    TFieldKind Kind;
    std::string_view Caption; // the label's text and the design file key
    std::string_view Hint;
};

const TFieldInfo &FieldInfo(TField field);

// The sixteen fields in sheet order.
std::span<const TFieldInfo> SheetFields();

bool IsEdit(TField field);
bool IsList(TField field);

// A list's items, index 0 first; empty for anything that is not a list.
std::span<const std::string_view> ListItems(TField list);
