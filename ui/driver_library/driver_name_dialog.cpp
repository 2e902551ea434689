/*
 * Puts a question about one file above two line edits and hands back what was typed. The caller
 * runs the dialog, looks at its result, and asks Name() only when the user accepted.
 */
#include "ui/driver_library/driver_name_dialog.h"

#include "ui/byte_text.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TDriverNameDialog::TDriverNameDialog(const QString &fileName, QWidget *parent) : QDialog(parent)
{
    setObjectName("DriverNameDialog");
    setWindowTitle("Import");
    LabelQuestion = new QLabel(QString("Which driver's parameters does %1 hold?").arg(fileName));
    LabelQuestion->setObjectName("LabelQuestion");
    LabelQuestion->setWordWrap(true);
    EditMaker = new QLineEdit;
    EditMaker->setObjectName("EditMaker");
    EditModel = new QLineEdit;
    EditModel->setObjectName("EditModel");
    auto *form = new QFormLayout;
    form->addRow("&Maker", EditMaker);
    form->addRow("M&odel", EditModel);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName("ButtonBox");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The layout makes the dialog the parent of the label, edits and buttons, which are deleted
    // with it.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LabelQuestion);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

// Nothing is trimmed or required here, so either text may come back empty.
TDriverName TDriverNameDialog::Name() const
{
    return { TextToBytes(EditMaker->text()), TextToBytes(EditModel->text()) };
}
