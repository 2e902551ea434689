/*
 * Builds the form that edits the design's extra values and keeps it in step with them. What the
 * user types or picks goes to FExtras at once, and ExtrasChanged brings the stored values back
 * into the controls. Filling a control by code must not write to the extras again, or the two
 * directions would feed each other. FEdits pairs the line edits with their keys, so one loop fills
 * them all; the two lists are filled apart, since they show items rather than the stored text.
 * User actions run inside RunGuarded with the dialogs' ShowError.
 */
#include "ui/response_window/extras_panel.h"

#include "design/design_extra_keys.h"
#include "ui/byte_text.h"
#include "ui/dialogs.h"
#include "ui/guard.h"
#include "ui/layout_pieces.h"
#include "ui/response_window/cabin_files.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace {

namespace Key = DesignExtraKey;

// The subsonic filter's orders, by list index, and the text each keeps in the extras. The filter
// is on when its frequency is set; without an order it is of order 4.
constexpr std::array<std::pair<const char *, std::string_view>, 2> SubsonicOrders { {
    { "Order 2", "2" },
    { "Order 4", "4" },
} };
// Index 1 is the item whose stored text is "4", so it must move with that row if SubsonicOrders
// changes.
constexpr int DefaultSubsonicOrderIndex = 1;

// A text the list has no item for (a hand-edited file) shows as the default; it stays in the
// extras, and the model says what is wrong with it, until the user chooses.
int SubsonicOrderIndex(const std::string &text)
{
    // The comparison is exact: "2" gives index 0 and "4" gives 1, while "", "3" or " 2" fall
    // through to the default.
    for (std::size_t index = 0; index < SubsonicOrders.size(); ++index)
        if (SubsonicOrders[index].second == text)
            return static_cast<int>(index);
    return DefaultSubsonicOrderIndex;
}

// The cabin's choices by list index, as CabinSourceOf numbers them.
constexpr std::array<const char *, 3> CabinChoices { "By car type", "Measured...",
    "In car, near field..." };

// The box is made without a parent and belongs to the panel once its layout takes it in. setLayout
// also hands the box the widgets already added to rows, so the rows can be filled first.
QGroupBox *Group(const char *name, const char *title, QFormLayout *rows)
{
    auto *group = new QGroupBox(QString::fromUtf8(title));
    group->setObjectName(name);
    group->setLayout(rows);
    return group;
}

} // namespace

// Keeps references to extras and dialogs, so both must outlive the panel, whose destructor still
// uses the extras.
TExtrasPanel::TExtrasPanel(
    TDesignExtras &extras, const TDialogs &dialogs, std::function<void()> openDriverLibrary)
    : FExtras(extras), FDialogs(dialogs), FOpenDriverLibrary(std::move(openDriverLibrary))
{
    EditSd = AddEdit("EditSd", Key::Sd);
    EditXmax = AddEdit("EditXmax", Key::Xmax);
    EditRe = AddEdit("EditRe", Key::Re);
    EditQes = AddEdit("EditQes", Key::Qes);
    EditPe = AddEdit("EditPe", Key::Pe);
    EditAmplifierPower = AddEdit("EditAmplifierPower", Key::AmplifierPower);
    ComboBoxSubsonicOrder = new QComboBox;
    ComboBoxSubsonicOrder->setObjectName("ComboBoxSubsonicOrder");
    for (const auto &[item, text] : SubsonicOrders)
        ComboBoxSubsonicOrder->addItem(QString::fromLatin1(item));
    EditSubsonicFrequency = AddEdit("EditSubsonicFrequency", Key::SubsonicFrequency);
    EditQL = AddEdit("EditQL", Key::QL);
    ComboBoxCabin = new QComboBox;
    ComboBoxCabin->setObjectName("ComboBoxCabin");
    for (const char *item : CabinChoices)
        ComboBoxCabin->addItem(QString::fromLatin1(item));
    // Its longest choice must not hold the panel wide on a small screen: the list it opens
    // shows every choice whole.
    ComboBoxCabin->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // With the policy above, the width hint comes from these 8 characters and not from the longest
    // item.
    ComboBoxCabin->setMinimumContentsLength(8);
    LabelCabinFile = PlainLabel("LabelCabinFile");
    LabelCabinFile->setWordWrap(true);
    EditCabinCorner = AddEdit("EditCabinCorner", Key::CabinCorner);
    EditCabinGainLimit = AddEdit("EditCabinGainLimit", Key::CabinGainLimit);

    EditSubsonicFrequency->setPlaceholderText("off");
    ButtonDriverLibrary = new QPushButton("Driver &library...");
    ButtonDriverLibrary->setObjectName("ButtonDriverLibrary");
    auto *driver = new QFormLayout;
    driver->addRow(ButtonDriverLibrary);
    driver->addRow(PlainLabel("LabelSd", "Sd (cm²)"), EditSd);
    driver->addRow(PlainLabel("LabelXmax", "Xmax (mm)"), EditXmax);
    driver->addRow(PlainLabel("LabelRe", "Re (Ω)"), EditRe);
    driver->addRow(PlainLabel("LabelQes", "Qes"), EditQes);
    driver->addRow(PlainLabel("LabelPe", "Pe (W)"), EditPe);
    driver->addRow(
        PlainLabel("LabelAmplifierPower", "Amplifier (W RMS, total)"), EditAmplifierPower);
    driver->addRow(
        PlainLabel("LabelSubsonicFrequency", "Subsonic filter (Hz)"), EditSubsonicFrequency);
    driver->addRow(
        PlainLabel("LabelSubsonicOrder", "Subsonic filter order"), ComboBoxSubsonicOrder);
    auto *cabin = new QFormLayout;
    cabin->addRow(PlainLabel("LabelQL", "Box losses QL"), EditQL);
    cabin->addRow(PlainLabel("LabelCabin", "Cabin"), ComboBoxCabin);
    cabin->addRow(LabelCabinFile);
    cabin->addRow(PlainLabel("LabelCabinCorner", "Cabin corner (Hz)"), EditCabinCorner);
    cabin->addRow(PlainLabel("LabelCabinGainLimit", "Cabin gain limit (dB)"), EditCabinGainLimit);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Group("GroupBoxDriver", "Driver and amplifier", driver));
    layout->addWidget(Group("GroupBoxCabin", "Box and cabin", cabin));

    EditSd->setToolTip("One driver's cone area");
    EditXmax->setToolTip("One-way linear excursion");
    EditRe->setToolTip("One voice coil's DC resistance");
    EditPe->setToolTip("One driver's thermal rating");
    EditAmplifierPower->setToolTip("The amplifier's power for all drivers together");
    ComboBoxSubsonicOrder->setToolTip("A Butterworth high-pass ahead of the amplifier");
    EditSubsonicFrequency->setToolTip("The subsonic filter's corner; empty: no filter");

    ComboBoxCabin->setToolTip("The car type's cabin, or one you measured");
    ButtonDriverLibrary->setToolTip("Take a driver's values from your driver library");
    connect(ButtonDriverLibrary, &QPushButton::clicked, this,
        [this] { RunGuarded(FDialogs.ShowError, FOpenDriverLibrary); });
    // activated comes only from a choice by the user, not from setCurrentIndex. It also comes when
    // the item already shown is chosen again, which is how another measured file can be opened
    // while "Measured..." is current.
    connect(ComboBoxSubsonicOrder, &QComboBox::activated, this, &TExtrasPanel::SubsonicOrderChosen);
    connect(ComboBoxCabin, &QComboBox::activated, this, &TExtrasPanel::CabinChosen);
    ComboBoxCabin->installEventFilter(this);
    // By now all the controls exist, which ExtrasChanged needs. The direct call after it fills
    // them with what the extras already hold, without waiting for a first change.
    FExtras.AddObserver(this);
    ExtrasChanged();
}

TExtrasPanel::~TExtrasPanel()
{
    // The extras outlive the panel and would otherwise go on notifying a destroyed observer.
    FExtras.RemoveObserver(this);
}

// A key without a line edit, such as the subsonic order's, matches nothing and is passed over.
void TExtrasPanel::ShowDefault(std::string_view key, const QString &text)
{
    for (const TBoundEdit &bound : FEdits)
        if (bound.Key == key)
            bound.Edit->setPlaceholderText(text);
}

// Makes an edit and ties it to its key in both directions: textEdited writes to the extras, and
// the entry in FEdits lets ExtrasChanged read back. The key is kept as a view, in FEdits and in
// the lambda, so it must point to text that lives as long as the panel. textEdited comes from the
// user's editing only, never from setText.
QLineEdit *TExtrasPanel::AddEdit(const char *name, std::string_view key)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    FEdits.push_back({ edit, key });
    connect(edit, &QLineEdit::textEdited, this, [this, key](const QString &text) {
        RunGuarded(FDialogs.ShowError, [&] { FExtras.SetText(key, TextToBytes(text)); });
    });
    return edit;
}

// Stores the item's short text, not its caption: index 0 writes "2". at() throws for an index
// outside the list, inside the guard.
void TExtrasPanel::SubsonicOrderChosen(int index)
{
    RunGuarded(FDialogs.ShowError, [&] {
        FExtras.SetText(Key::SubsonicOrder,
            std::string(SubsonicOrders.at(static_cast<std::size_t>(index)).second));
    });
}

bool TExtrasPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Kept outside the lambda, whose returns leave only the lambda; the answer to Qt is given
    // after the guard.
    bool taken = false;
    RunGuarded(FDialogs.ShowError, [&] {
        if (watched != ComboBoxCabin)
            return;
        if (event->type() == QEvent::Wheel) {
            // A wheel turn over the closed list is swallowed, so the choice stays as it is.
            taken = true;
            return;
        }
        if (event->type() != QEvent::KeyPress)
            return;
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            ComboBoxCabin->showPopup();
            // Taken, so the list never sees the key and does not step to another item behind its
            // popup.
            taken = true;
            break;
        default:
            break;
        }
    });
    // An event taken here ends here; the rest go the usual way, other widgets' events included.
    return taken || QWidget::eventFilter(watched, event);
}

// A cabin cancelled or refused leaves the extras, and so the list, as they were.
void TExtrasPanel::CabinChosen(int index)
{
    RunGuarded(FDialogs.ShowError, [&] {
        const auto choice = static_cast<TCabinSource>(index);
        if (choice == TCabinSource::Measured)
            OpenMeasuredCabin(this, FDialogs, FExtras);
        else if (choice == TCabinSource::InCarLessNearField)
            OpenInCarAndNearFieldCabin(this, FDialogs, FExtras);
        else
            UseTheCarTypesCabin(FExtras);
    });
    // Run in a guard of its own, so it follows even when the choice above failed. The list already
    // stands on the item clicked, and this sets it back to the cabin the extras really hold.
    RunGuarded(FDialogs.ShowError, [this] { ShowCabin(); });
}

void TExtrasPanel::ShowCabin()
{
    const TCabinSource source = CabinSourceOf(FExtras);
    {
        const QSignalBlocker blocker(ComboBoxCabin);
        ComboBoxCabin->setCurrentIndex(static_cast<int>(source));
    }
    // The extras hold file names as bytes in the system's encoding, so decodeName reads them and
    // not BytesToText, which serves the typed values.
    const QString file = QFile::decodeName(QByteArray::fromStdString(FExtras.Text(Key::CabinFile)));
    const QString nearField =
        QFile::decodeName(QByteArray::fromStdString(FExtras.Text(Key::CabinNearFieldFile)));
    // Only the names are shown, the full paths being in the tool tip: "/a/seat.txt" and
    // "/a/near.txt" give "seat.txt less near.txt". For the car type's cabin it stays empty, which
    // hides the label.
    QString shown;
    if (source == TCabinSource::Measured)
        shown = QFileInfo(file).fileName();
    else if (source == TCabinSource::InCarLessNearField)
        shown = QFileInfo(file).fileName() + " less " + QFileInfo(nearField).fileName();
    LabelCabinFile->setText(shown);
    LabelCabinFile->setToolTip(
        source == TCabinSource::InCarLessNearField ? file + "\n" + nearField : file);
    LabelCabinFile->setVisible(!shown.isEmpty());
    // The corner and the gain limit can be edited only with the car type's cabin; their texts stay
    // in the extras while a measured one is used.
    const bool carType = source == TCabinSource::CarType;
    EditCabinCorner->setEnabled(carType);
    EditCabinGainLimit->setEnabled(carType);
}

void TExtrasPanel::ExtrasChanged()
{
    // Runs for the panel's own writes too. The edit being typed in then already holds the text and
    // is left alone.
    for (const TBoundEdit &bound : FEdits) {
        const QString text = BytesToText(FExtras.Text(bound.Key));
        if (bound.Edit->text() != text) {
            const QSignalBlocker blocker(bound.Edit);
            bound.Edit->setText(text);
        }
    }
    {
        const QSignalBlocker blocker(ComboBoxSubsonicOrder);
        ComboBoxSubsonicOrder->setCurrentIndex(
            SubsonicOrderIndex(FExtras.Text(Key::SubsonicOrder)));
    }
    // The cabin's list, file label and enabled edits depend on several extras together, so they
    // are worked out again on any change.
    ShowCabin();
}
