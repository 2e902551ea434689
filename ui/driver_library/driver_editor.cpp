/*
 * Builds a dialog from one table that ties each line edit to a member of TDriverTexts, and reads
 * the edits back through the same table. The constructor fills the edits from the driver given;
 * Driver() gathers them into a new TDriverTexts. Size stands apart from the table because it is a
 * combo box. No value is checked or converted to a number here.
 */
#include "ui/driver_library/driver_editor.h"

#include "sheet/field.h"
#include "ui/byte_text.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include <cstddef>

namespace {

// The edits in the order the dialog shows them, with where their texts are.
struct TEditRow {
    const char *Name;
    const char *Caption;
    // A pointer to member, so that one row serves both directions: for the first row driver.*Text
    // is driver.Maker, to read from or to assign to.
    std::string TDriverTexts::*Text;
};

// The row number is also the index into FEdits, so both arrays need the same length. The letter
// after & is the Alt key of the edit, and no two rows, nor Size, share one.
constexpr std::array<TEditRow, 16> EditRows { {
    { "EditMaker", "&Maker", &TDriverTexts::Maker },
    { "EditModel", "M&odel", &TDriverTexts::Model },
    { "EditVas", "&Vas (liter)", &TDriverTexts::Vas },
    { "EditFs", "&Fs (Hz)", &TDriverTexts::Fs },
    { "EditQts", "&Qts", &TDriverTexts::Qts },
    { "EditVolume", "Vo&lume (liter)", &TDriverTexts::Volume },
    { "EditSd", "&Sd (cm²)", &TDriverTexts::Sd },
    { "EditXmax", "&Xmax (mm, one-way)", &TDriverTexts::Xmax },
    { "EditRe", "&Re (Ω)", &TDriverTexts::Re },
    { "EditQes", "Q&es", &TDriverTexts::Qes },
    { "EditPe", "&Pe (W)", &TDriverTexts::Pe },
    { "EditQms", "Qms", &TDriverTexts::Qms },
    { "EditMms", "Mms (g)", &TDriverTexts::Mms },
    { "EditCms", "&Cms (mm/N)", &TDriverTexts::Cms },
    { "EditBl", "&Bl (T·m)", &TDriverTexts::Bl },
    { "EditLe", "Le (m&H)", &TDriverTexts::Le },
} };

// Counted from 0: Maker 0, Model 1, Vas 2, Fs 3, Qts 4.
constexpr std::size_t SizeRowAfter = 4; // after Qts, as on the sheet

} // namespace

TDriverEditor::TDriverEditor(const QString &title, const TDriverTexts &driver, QWidget *parent)
    : QDialog(parent)
{
    setObjectName("DriverEditor");
    setWindowTitle(title);
    auto *form = new QFormLayout;
    ComboBoxSize = new QComboBox;
    ComboBoxSize->setObjectName("ComboBoxSize");
    ComboBoxSize->addItem(QString()); // a driver without a frame diameter
    for (std::string_view item : ListItems(TField::ComboBoxSize))
        ComboBoxSize->addItem(BytesToText(item));
    ComboBoxSize->setCurrentText(BytesToText(driver.Size));

    for (std::size_t row = 0; row < EditRows.size(); ++row) {
        auto *edit = new QLineEdit(BytesToText(driver.*EditRows[row].Text));
        edit->setObjectName(EditRows[row].Name);
        form->addRow(EditRows[row].Caption, edit);
        FEdits[row] = edit;
        if (row == SizeRowAfter)
            form->addRow("Si&ze (inch)", ComboBoxSize);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName("ButtonBox");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The widgets were made without a parent; the dialog's layout hands them to the dialog, which
    // deletes them.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

// Works after the dialog has closed too, since the edits live as long as the dialog object.
TDriverTexts TDriverEditor::Driver() const
{
    TDriverTexts driver;
    for (std::size_t row = 0; row < EditRows.size(); ++row)
        driver.*EditRows[row].Text = TextToBytes(FEdits[row]->text());
    driver.Size = TextToBytes(ComboBoxSize->currentText());
    return driver;
}
