/*
 * Carries values between the sheet and its bound controls. User changes run through RunGuarded
 * into the sheet, and the sheet's notifications come back through FieldChanged and StatusChanged,
 * which update the control registered for that field. Fields with no control yet are passed over,
 * so binding may happen after the sheet starts notifying.
 */
#include "ui/main_window/field_binder.h"

#include "sheet/design_sheet.h"
#include "ui/byte_text.h"
#include "ui/main_window/field_edit.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

namespace {

std::size_t IndexOf(TField field)
{
    return static_cast<std::size_t>(field);
}

} // namespace

TFieldBinder::TFieldBinder(TDesignSheet &sheet, TErrorSink showError)
    : FSheet(sheet), FShowError(std::move(showError))
{
    FSheet.AddObserver(this);
}

TFieldBinder::~TFieldBinder()
{
    FSheet.RemoveObserver(this);
}

void TFieldBinder::BindEdit(TField field, TFieldEdit *edit)
{
    FEdits[IndexOf(field)] = edit;
    // The connection ends with the edit, not with this binder, so the binder must outlive the
    // edit's last signal.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this, field](const QString &text) {
        RunGuarded(FShowError, [&] { FSheet.SetText(field, TextToBytes(text)); });
    });
    // The observer hears only of later changes, so the present value is shown here.
    FieldChanged(field);
}

void TFieldBinder::BindList(TField field, QComboBox *list, TListChosen chosen)
{
    FLists[IndexOf(field)] = list;
    {
        const QSignalBlocker blocker(list);
        for (std::string_view item : ListItems(field))
            list->addItem(BytesToText(item));
    }
    // Writes from code run under a blocker, so whatever arrives here is the user's choice.
    QObject::connect(list, &QComboBox::currentIndexChanged, list,
        [this, field, chosen = std::move(chosen)](int index) {
            RunGuarded(FShowError, [&] {
                // If this throws, the guard reports it and chosen does not run.
                FSheet.SelectIndex(field, index);
                chosen(field);
            });
        });
    FieldChanged(field);
}

void TFieldBinder::BindStatus(QLabel *status)
{
    FStatus = status;
    StatusChanged();
}

void TFieldBinder::FieldChanged(TField field)
{
    if (TFieldEdit *edit = FEdits[IndexOf(field)]) {
        const std::string text = FSheet.Text(field);
        // Compared as bytes, the form the sheet stores.
        if (TextToBytes(edit->text()) != text) {
            const QSignalBlocker blocker(edit);
            edit->ShowText(BytesToText(text));
        }
        // Outside the text check, because a lock can change while the text stays the same.
        edit->ShowLock(FSheet.IsLocked(field));
    } else if (QComboBox *list = FLists[IndexOf(field)]) {
        const int index = FSheet.SelectedIndex(field);
        if (list->currentIndex() != index) {
            const QSignalBlocker blocker(list);
            list->setCurrentIndex(index);
        }
    }
}

void TFieldBinder::StatusChanged()
{
    if (FStatus)
        FStatus->setText(BytesToText(FSheet.StatusText()));
}
