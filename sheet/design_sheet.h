#pragma once

#include "sheet/errors.h"
#include "sheet/field.h"
#include "sheet/sheet_observer.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// One loudspeaker, one car and one box: sixteen fields held as byte strings, the list
// selections and the lock flags of the twelve edits. Every value lives in its text; the
// calculations parse texts, compute and write formatted texts back.
class TDesignSheet {
public:
    // A reset sheet; the decimal separator is the process's LC_NUMERIC one at this moment
    // ("." or ","; anything else falls back to ".").
    TDesignSheet();
    TDesignSheet(const TDesignSheet &) = delete;
    TDesignSheet &operator=(const TDesignSheet &) = delete;

    void SetDecimalSeparator(char separator);
    char DecimalSeparator() const;

    // For a list, Text is the selected item's text and SetText selects the item with exactly
    // that text (no effect when none has it). Writing raises no field event.
    std::string Text(TField field) const;
    void SetText(TField field, const std::string &text);
    int SelectedIndex(TField list) const;
    void SelectIndex(TField list, int index);

    bool IsLocked(TField field) const; // lists and the button: never
    void LockEdit(TField edit);
    void UnlockEdit(TField edit);
    void UnlockAll();

    static bool FieldIsEmpty(const std::string &text);

    // Conversions with the sheet's decimal separator; they never look at the C locale.
    double ParseNumber(const std::string &text) const;
    int ParseInteger(const std::string &text) const;
    std::string FormatGeneral(long double value) const;
    std::string FormatResult(long double value) const;
    void NormalizeNumberField(TField edit);

    void ResetDesign();

    // Each reads its inputs from the texts and writes one result; it does nothing when an
    // input is empty or its result is locked.
    void CalcF3dBFromCar();
    void CalcF3dBFromVolume();
    void CalcNetVolume();
    void CalcFcFromVolume();
    void CalcFcFromPort();
    void CalcPortLength();
    void CalcTotalVolume();

    // Field events: the sender is the control that raised the event.
    void SetStatus(TField sender);
    void EditThicknessEnter(TField sender);
    void EditPortDiameterEnter(TField sender);
    void EditDblClick(TField sender);
    void EditExit(TField sender);
    void EditF3dBExit(TField sender);
    void EditNetVolumeExit(TField sender);
    void EditThicknessExit(TField sender);
    void EditFcExit(TField sender);
    void EditPortDiameterExit(TField sender);
    void EditPortLengthExit(TField sender);
    void ComboBoxClick(TField sender);
    void ComboBoxSizeClick(TField sender);
    void ButtonRecalcClick(TField sender);

    std::string StatusText() const;

    void SaveDesign(const std::string &fileName) const;
    void LoadDesign(const std::string &fileName);

    // Receives the maths library's reports ("pow: DOMAIN error"); the calculation goes on.
    void SetMathErrorHandler(std::function<void(const std::string &)> handler);

    void AddObserver(TSheetObserver *observer);
    void RemoveObserver(TSheetObserver *observer);

private:
    void ReportMathError(const std::string &report) const;
    // The maths library's power and square root; their reports go to the math error handler
    // and the calculation goes on with the value they hand back.
    long double Power(double base, double exponent) const;
    long double SquareRoot(double value) const;
    void RunStandardCascade();
    void NotifyFieldChanged(TField field);
    void NotifyStatusChanged();
    void SetLock(TField edit, bool locked);

    std::array<std::string, SheetFieldCount> FTexts; // edits only
    std::array<int, SheetFieldCount> FSelected {}; // lists only
    std::array<bool, SheetFieldCount> FLocked {}; // edits only
    std::string FStatusText;
    char FDecimalSeparator = '.';
    std::function<void(const std::string &)> FMathErrorHandler;
    std::vector<TSheetObserver *> FObservers;
};
