#pragma once

#include "sheet/field.h"
#include "sheet/sheet_observer.h"
#include "ui/guard.h"

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class TDesignSheet;
class TFieldEdit;

// Keeps the controls and the sheet in step, both ways. The user's own changes (textEdited, a
// list selection the user made) go to the sheet at once; every write of the sheet shows at once
// under a signal blocker, and is skipped when the control already shows it, so a keystroke
// coming back keeps the cursor and the undo history.
class TFieldBinder final : public TSheetObserver {
public:
    using TListChosen = std::function<void(TField list)>;

    TFieldBinder(TDesignSheet &sheet, TErrorSink showError);
    ~TFieldBinder();
    TFieldBinder(const TFieldBinder &) = delete;
    TFieldBinder &operator=(const TFieldBinder &) = delete;

    void BindEdit(TField field, TFieldEdit *edit);
    // chosen runs after the sheet has taken the user's selection.
    void BindList(TField field, QComboBox *list, TListChosen chosen);
    void BindStatus(QLabel *status);

    void FieldChanged(TField field) override;
    void StatusChanged() override;

private:
    TDesignSheet &FSheet;
    TErrorSink FShowError;
    std::array<TFieldEdit *, SheetFieldCount> FEdits {};
    std::array<QComboBox *, SheetFieldCount> FLists {};
    QLabel *FStatus = nullptr;
};
