/*
 * Edits the box's building choices and shows what they come to: figures, checks, cut list and
 * drawing. The design holds the truth: an entry is written to its extras by SetExtra, and the
 * extras notify the window, which refreshes its controls and marks itself stale. Redraw then plans
 * the box anew and fills everything shown from that plan. It runs from a timer after the writes
 * are over, or at once when the window is shown or the cut list is copied while stale. FPlan and
 * FSlotAirSpeed keep the last result for copying, printing and the PDF.
 */
#include "ui/build_window/form_build.h"

#include "construction/baffle_holes.h"
#include "construction/build_driver.h"
#include "construction/build_reading.h"
#include "construction/build_settings.h"
#include "construction/build_summary.h"
#include "construction/cut_list.h"
#include "construction/driver_sizes.h"
#include "design/design.h"
#include "design/design_extra_keys.h"
#include "design/file_name_proposal.h"
#include "response/response_model.h"
#include "response/response_settings_reader.h"
#include "response/response_texts.h"
#include "response/slot_size.h"
#include "response/unit_texts.h"
#include "ui/appearance.h"
#include "ui/build_window/box_drawing.h"
#include "ui/build_window/build_sheet.h"
#include "ui/byte_text.h"
#include "ui/dialogs.h"
#include "ui/guard.h"
#include "ui/layout_pieces.h"
#include "ui/layout_scale.h"
#include "ui/screen_fit.h"
#include "ui/user_file_writer.h"
#include "ui/wrapping_label.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <string_view>
#include <utility>

namespace {

QString Latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr int InputPanelWidth = 300;
// The slot's entries are in centimetres, the other lengths in millimetres, and the plan holds
// millimetres.
constexpr double MillimetresPerCentimetre = 10;

// At least as large as its header and all its cells, so that it never scrolls on its own.
void FitTableToCells(QTableWidget &table)
{
    // Comes first, as the vertical header's length, used for the height below, is the sum of the
    // row heights. The header gives it even while hidden.
    table.resizeRowsToContents();
    const int frame = 2 * table.frameWidth();
    table.setMinimumWidth(frame + table.horizontalHeader()->length());
    table.setFixedHeight(
        frame + table.horizontalHeader()->sizeHint().height() + table.verticalHeader()->length());
}

// An entry "Edit<Name>" with its caption "Label<Name>" and, for a length, "Label<Name>Other"
// beside it for the inches.
QLineEdit *AddEdit(QFormLayout &form, std::string_view name, const QString &caption, QLabel **other)
{
    // Swaps the prefix: "EditOuterWidth" gives "LabelOuterWidth" and "LabelOuterWidthOther". The
    // name must begin with "Edit"; one shorter than that makes substr throw.
    const std::string label = "Label" + std::string(name.substr(std::string_view("Edit").size()));
    auto *edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    auto *row = new QHBoxLayout;
    row->addWidget(edit, 1);
    // A null other means an entry that is no length, such as the density, and leaves its row
    // without the second label.
    if (other) {
        *other = PlainLabel((label + "Other").c_str());
        (*other)->setMinimumWidth(70);
        row->addWidget(*other);
    }
    form.addRow(PlainLabel(label.c_str(), caption), row);
    return edit;
}

// Not as typed, so not back to the extras; skipped when the edit shows it already, so typing keeps
// the cursor and the undo.
void ShowUntyped(QLineEdit &edit, const QString &text)
{
    if (edit.text() == text)
        return;
    // Keeps textChanged from going out. The handler of the bound entries listens to textEdited,
    // which setText does not emit in any case.
    const QSignalBlocker blocker(&edit);
    edit.setText(text);
}

// What a metric entry comes to, in both systems as the Units ask: the entry's own, or its
// default's; nothing while it does not read.
std::string EntryLength(
    const QString &entry, double fallback, double toMillimetres, const TUnitChoice &units)
{
    // The fallback is in millimetres already, so only a typed number is multiplied: "2.5" with a
    // factor of 10 becomes 25 mm.
    double millimetres = fallback;
    if (!entry.isEmpty()) {
        const TBuildNumber number = ReadBuildNumber(TextToBytes(entry), "", units.Separator);
        if (!number.Value)
            return std::string();
        millimetres = *number.Value * toMillimetres;
    }
    // Written as a negation so that a NaN is turned away along with zero and negative lengths. A
    // fallback of 0 therefore means that an empty entry shows nothing.
    if (!(millimetres > 0))
        return std::string();
    return LengthText(millimetres, units);
}

} // namespace

TFormBuild::TFormBuild(TDesign &design, const TDialogs &dialogs, TResponsePrintSource responsePrint)
    : FDesign(design), FDialogs(dialogs), FResponsePrint(std::move(responsePrint))
{
    namespace Key = DesignExtraKey;
    // Checked before anything is built, as the handlers below use the dialogs without asking
    // again.
    RequireAllDialogs(dialogs);
    setObjectName("FormBuild");
    setWindowTitle("Ventora Build");

    auto *form = new QFormLayout;
    EditCutoutDiameter =
        AddBoundEdit(*form, "EditCutoutDiameter", Key::CutoutDiameter, &LabelCutoutDiameterOther);
    EditMountingDepth =
        AddBoundEdit(*form, "EditMountingDepth", Key::MountingDepth, &LabelMountingDepthOther);
    EditOuterWidth = AddBoundEdit(*form, "EditOuterWidth", Key::OuterWidth, &LabelOuterWidthOther);
    EditOuterHeight =
        AddBoundEdit(*form, "EditOuterHeight", Key::OuterHeight, &LabelOuterHeightOther);
    EditOuterDepth = AddBoundEdit(*form, "EditOuterDepth", Key::OuterDepth, &LabelOuterDepthOther);
    for (QLineEdit *edit : { EditOuterWidth, EditOuterHeight, EditOuterDepth })
        edit->setPlaceholderText("free");
    CheckBoxDoubleBaffle = new QCheckBox(Latin1(Key::DoubleBaffle));
    CheckBoxDoubleBaffle->setObjectName("CheckBoxDoubleBaffle");
    form->addRow(QString(), CheckBoxDoubleBaffle);
    ComboBoxPortType = new QComboBox;
    ComboBoxPortType->setObjectName("ComboBoxPortType");
    // The order matters: index 1 is the slot, both in the handler below and where ExtrasChanged
    // selects the item.
    ComboBoxPortType->addItems({ Latin1(RoundPortType), Latin1(SlotPortType) });
    form->addRow(PlainLabel("LabelPortType", Latin1(Key::PortType)), ComboBoxPortType);
    EditSlotHeight = AddBoundEdit(*form, "EditSlotHeight", Key::SlotHeight, &LabelSlotHeightOther);
    EditSlotWidth = AddBoundEdit(*form, "EditSlotWidth", Key::SlotWidth, &LabelSlotWidthOther);
    EditDensity = AddBoundEdit(*form, "EditDensity", Key::Density, nullptr);
    EditDensity->setPlaceholderText("750 (MDF)");
    ComboBoxUnits = new QComboBox;
    ComboBoxUnits->setObjectName("ComboBoxUnits");
    // Here too the handler and ExtrasChanged count on index 1 being the imperial choice.
    ComboBoxUnits->addItems({ Latin1(MetricFirstUnits), Latin1(ImperialFirstUnits) });
    form->addRow(PlainLabel("LabelUnits", Latin1(Key::Units)), ComboBoxUnits);

    const TLayoutScale scale = FontScale(font(), ReferenceFont(), this);
    auto *inputPanel = new QWidget;
    inputPanel->setObjectName("PanelInputs");
    auto *inputs = new QVBoxLayout(inputPanel);
    inputs->addLayout(form);
    inputs->addStretch();
    // EntriesColumn sets this to the column's layout, which then takes the buttons below the
    // entries.
    QVBoxLayout *side = nullptr;
    QWidget *sidePanel = EntriesColumn(inputPanel, scale.MapX(InputPanelWidth), side);
    ButtonCopyCutList = AddNamedButton(*side, "ButtonCopyCutList", "&Copy cut list");
    ButtonPrint = AddNamedButton(*side, "ButtonPrint", "&Print...");
    ButtonExportPdf = AddNamedButton(*side, "ButtonExportPdf", "Export P&DF...");

    auto *figuresPanel = new QWidget;
    figuresPanel->setObjectName("PanelFigures");
    auto *figures = new QVBoxLayout(figuresPanel);
    LabelProblem = AddFigure(*figures, "LabelProblem");
    LabelOutside = AddFigure(*figures, "LabelOutside");
    LabelInside = AddFigure(*figures, "LabelInside");
    LabelGrossVolume = AddFigure(*figures, "LabelGrossVolume");
    LabelDriverSizes = AddFigure(*figures, "LabelDriverSizes");
    LabelBaffleCheck = AddFigure(*figures, "LabelBaffleCheck");
    LabelDepthCheck = AddFigure(*figures, "LabelDepthCheck");
    LabelPortCheck = AddFigure(*figures, "LabelPortCheck");
    LabelPortLengthNote = AddFigure(*figures, "LabelPortLengthNote");
    LabelMagnetCheck = AddFigure(*figures, "LabelMagnetCheck");
    LabelSlotAirSpeed = AddFigure(*figures, "LabelSlotAirSpeed");
    // The five columns stay; Redraw changes only the number of rows.
    TableCutList = new QTableWidget(0, 5);
    TableCutList->setObjectName("TableCutList");
    TableCutList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableCutList->verticalHeader()->hide();
    TableCutList->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every cell shows; Tab moves on to the next control, not along the cells.
    TableCutList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TableCutList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TableCutList->setTabKeyNavigation(false);
    figures->addWidget(TableCutList);
    LabelConvention = AddFigure(*figures, "LabelConvention");
    LabelPanelArea = AddFigure(*figures, "LabelPanelArea");
    LabelWeight = AddFigure(*figures, "LabelWeight");
    DrawingBox = new TBoxDrawing;
    DrawingBox->setObjectName("DrawingBox");
    figures->addWidget(DrawingBox, 1);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(sidePanel);
    // The figures, the cut list and the drawing scroll down where the window is too short.
    layout->addWidget(ScrollingColumn(figuresPanel, "ScrollAreaFigures"), 1);
    resize(scale.MapX(1000), scale.MapY(760));

    // An interval of 0 fires once control is back in the event loop, when the write that caused it
    // has ended. Starting a running timer only restarts it, so several changes in a row cost one
    // redraw.
    FRedrawTimer.setSingleShot(true);
    FRedrawTimer.setInterval(0);
    connect(&FRedrawTimer, &QTimer::timeout, this, &TFormBuild::Redraw);
    // The signals clicked and activated come from the user's actions only, not from setChecked or
    // setCurrentIndex. ExtrasChanged can therefore set these controls without writing back to the
    // extras.
    connect(CheckBoxDoubleBaffle, &QCheckBox::clicked, this,
        [this](bool on) { SetExtra(Key::DoubleBaffle, on ? DoubleBaffleOn : std::string_view()); });
    connect(ComboBoxPortType, &QComboBox::activated, this,
        [this](int index) { SetExtra(Key::PortType, index == 1 ? SlotPortType : RoundPortType); });
    connect(ComboBoxUnits, &QComboBox::activated, this, [this](int index) {
        SetExtra(Key::Units, index == 1 ? ImperialFirstUnits : MetricFirstUnits);
    });
    connect(ButtonCopyCutList, &QPushButton::clicked, this, &TFormBuild::ButtonCopyCutListClick);
    connect(ButtonPrint, &QPushButton::clicked, this, &TFormBuild::ButtonPrintClick);
    connect(ButtonExportPdf, &QPushButton::clicked, this, &TFormBuild::ButtonExportPdfClick);
    // Added only now that all widgets exist, since the notices write to them; the call to
    // ExtrasChanged then fills the entries for the first time.
    FDesign.Sheet().AddObserver(this);
    FDesign.Extras().AddObserver(this);
    ExtrasChanged();
}

// The design outlives the window, so it must not be left with pointers to it.
TFormBuild::~TFormBuild()
{
    FDesign.Extras().RemoveObserver(this);
    FDesign.Sheet().RemoveObserver(this);
}

// Makes an entry and ties it to one extra in both directions: typing goes out through SetExtra,
// and ExtrasChanged goes through FEdits to bring texts back. The key is kept as a view in both
// places, so its characters must outlive the window.
QLineEdit *TFormBuild::AddBoundEdit(
    QFormLayout &form, std::string_view name, std::string_view key, QLabel **other)
{
    QLineEdit *edit = AddEdit(form, name, BytesToText(DesignExtraCaption(key)), other);
    FEdits.push_back({ edit, key });
    connect(edit, &QLineEdit::textEdited, this,
        [this, key](const QString &text) { SetExtra(key, TextToBytes(text)); });
    return edit;
}

// Where the window's controls write to the extras. An exception from the write ends in the error
// dialog and does not pass through Qt's signal handling.
void TFormBuild::SetExtra(std::string_view key, std::string_view text)
{
    RunGuarded(FDialogs.ShowError, [&] { FDesign.Extras().SetText(key, std::string(text)); });
}

// Called from inside the extras' writes, as the sheet's changes are, so the redraw comes after.
void TFormBuild::ExtrasChanged()
{
    // Goes through all the entries, as a change may come from elsewhere. The one being typed in
    // already shows the text and is left alone.
    for (const TBoundEdit &bound : FEdits)
        ShowUntyped(*bound.Edit, BytesToText(FDesign.Extras().Text(bound.Key)));
    const TBuildTexts choices = BuildTextsFromExtras(FDesign.Extras());
    CheckBoxDoubleBaffle->setChecked(choices.DoubleBaffle);
    ComboBoxPortType->setCurrentIndex(choices.Port == TPortKind::Slot ? 1 : 0);
    ComboBoxUnits->setCurrentIndex(ImperialFirst() ? 1 : 0);
    MarkStale();
}

// Any field may bear on the plan, so which one changed makes no difference.
void TFormBuild::FieldChanged(TField)
{
    MarkStale();
}

void TFormBuild::StatusChanged() { }

// Called from inside the sheet's writes, so it only takes note; the redraw comes after.
void TFormBuild::MarkStale()
{
    FStale = true;
    // A hidden window only remembers that it is stale, and showEvent catches up; changes made
    // meanwhile cost no planning.
    if (isVisible())
        FRedrawTimer.start();
}

void TFormBuild::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (FStale)
        Redraw();
    // With the figures in, and those without a text hidden: they set how small it can be.
    if (!event->spontaneous()) {
        // Works out the layout at once, so that KeepWithinScreen sees the sizes of the texts just
        // filled in. A spontaneous event, such as the window being restored from its icon, skips
        // this and leaves the window as the user had it.
        layout()->activate();
        KeepWithinScreen(*this);
    }
}

bool TFormBuild::ImperialFirst() const
{
    // The system's locale is passed along with the extras. Anything other than the metric system
    // counts as imperial here, the British system included.
    return ImperialComesFirst(
        FDesign.Extras(), QLocale().measurementSystem() != QLocale::MetricSystem);
}

// Plans the box and refreshes all that depends on it, in that order. An exception on the way is
// shown as an error, and what had not been reached keeps its former content.
void TFormBuild::Redraw()
{
    RunGuarded(FDialogs.ShowError, [this] {
        // Both are cleared before the work: a redraw still waiting would only repeat this one, and
        // a failing one is reported once and not tried again until something changes.
        FRedrawTimer.stop();
        FStale = false;
        const char separator = FDesign.Sheet().DecimalSeparator();
        const TUnitChoice units { ImperialFirst(), separator };
        TBuildTexts texts = BuildTextsFromExtras(FDesign.Extras());
        texts.ImperialFirst = units.ImperialFirst;
        // The slot's air and its default width come from the response's model, as the
        // response window's do.
        const TResponse response = texts.Port == TPortKind::Slot
            ? ComputeResponse(FDesign.Sheet(), ReadResponseSettings(FDesign))
            : TResponse {};
        // Must come before the driver's texts are cleared below: the plan needs the sizes as
        // typed, the placeholders those without them.
        FPlan = PlanBuild(FDesign.Sheet(), texts, response.PowerFigures.MinPortDiameter);

        // What an empty entry stands for: the library's driver's, else the Size item's.
        texts.CutoutDiameter.clear();
        texts.MountingDepth.clear();
        const TBuildDriver driver =
            BuildDriverFor(FDesign.Sheet().SelectedIndex(TField::ComboBoxSize), texts, separator);
        EditCutoutDiameter->setPlaceholderText(
            BytesToText(FormatFixed(driver.Cutout, 0, separator)));
        EditMountingDepth->setPlaceholderText(
            BytesToText(FormatFixed(driver.MountingDepth, 0, separator)));
        // The slot's sizes can be typed only while the plan has a slot for a port; their texts
        // stay in the extras either way.
        EditSlotHeight->setEnabled(FPlan.Port == TPortKind::Slot);
        EditSlotWidth->setEnabled(FPlan.Port == TPortKind::Slot);
        // The planned width in centimetres: 356 mm shows as 35.6.
        EditSlotWidth->setPlaceholderText(FPlan.Slot
                ? BytesToText(
                      FormatFixed(FPlan.Slot->Width / MillimetresPerCentimetre, 1, separator))
                : QString());
        // Fills the label beside an entry with its length in both systems. The fallback is in
        // millimetres, and scale brings the typed number to millimetres.
        const auto other = [&units](QLabel &label, QLineEdit &edit, double fallback, double scale) {
            label.setText(BytesToText(EntryLength(edit.text(), fallback, scale, units)));
        };
        other(*LabelCutoutDiameterOther, *EditCutoutDiameter, driver.Cutout, 1);
        other(*LabelMountingDepthOther, *EditMountingDepth, driver.MountingDepth, 1);
        // No fallback for the outer sizes: left empty they are free, so there is no length to
        // show.
        other(*LabelOuterWidthOther, *EditOuterWidth, 0, 1);
        other(*LabelOuterHeightOther, *EditOuterHeight, 0, 1);
        other(*LabelOuterDepthOther, *EditOuterDepth, 0, 1);
        other(*LabelSlotHeightOther, *EditSlotHeight, 0, MillimetresPerCentimetre);
        other(*LabelSlotWidthOther, *EditSlotWidth, FPlan.Slot ? FPlan.Slot->Width : 0,
            MillimetresPerCentimetre);

        const bool hasBox = FPlan.Problem.empty();
        ShowFigure(*LabelProblem, FPlan.Problem);
        // With a problem the summary is left empty, and its empty texts clear the figures of the
        // last box.
        const TBuildSummary summary = hasBox ? SummarizeBuild(FPlan, units) : TBuildSummary {};
        ShowFigure(*LabelOutside, summary.Outside);
        ShowFigure(*LabelInside, summary.Inside);
        ShowFigure(*LabelGrossVolume, summary.GrossVolume);
        ShowFigure(*LabelDriverSizes, hasBox ? BuildDriverSentence(FPlan.Driver, units) : "");
        // In the order of the plan's checks, which are matched to the labels by position alone.
        // Where the plan has fewer checks, the labels left over get an empty text.
        TWrappingLabel *checks[] = { LabelBaffleCheck, LabelDepthCheck, LabelPortCheck,
            LabelMagnetCheck };
        for (std::size_t i = 0; i < std::size(checks); ++i)
            ShowFigure(*checks[i], i < FPlan.Checks.size() ? FPlan.Checks[i].Text : "");
        ShowFigure(*LabelPortLengthNote, hasBox ? FPlan.PortLengthNote : "");
        const TPowerFigures &power = response.PowerFigures;
        // Each optional value is tested before it is read, so one missing value leaves the text
        // empty. The result is kept in a member because the printed sheet carries it too.
        FSlotAirSpeed =
            hasBox && FPlan.Slot && response.Slot && power.PeakPortVelocity && power.MinPortDiameter
            ? SlotAirSpeedText(
                  *response.Slot, *power.PeakPortVelocity, *power.MinPortDiameter, units)
            : std::string();
        ShowFigure(*LabelSlotAirSpeed, FSlotAirSpeed);
        ShowFigure(*LabelPanelArea, summary.PanelArea);
        ShowFigure(*LabelWeight, summary.Weight);
        ShowFigure(*LabelConvention, hasBox ? CutListConvention : "");

        TableCutList->clear();
        TableCutList->setRowCount(0);
        // An empty list has no front() to read, and its size less one would wrap around to a huge
        // number.
        if (!summary.CutList.empty()) {
            QStringList headers;
            for (const std::string &header : summary.CutList.front())
                headers << BytesToText(header);
            TableCutList->setHorizontalHeaderLabels(headers);
            // The list's first row is the header, so 7 rows make 6 in the table, and row 1 of the
            // list goes to row 0 here.
            TableCutList->setRowCount(static_cast<int>(summary.CutList.size() - 1));
            for (std::size_t row = 1; row < summary.CutList.size(); ++row)
                for (std::size_t column = 0; column < summary.CutList[row].size(); ++column)
                    TableCutList->setItem(static_cast<int>(row - 1), static_cast<int>(column),
                        new QTableWidgetItem(BytesToText(summary.CutList[row][column])));
        }
        // After the cells are filled, since the table's size is taken from them.
        FitTableToCells(*TableCutList);
        TableCutList->setVisible(hasBox);
        DrawingBox->ShowPlan(FPlan, units);
        // Nothing to build, nothing to print: the sheet would hold the problem alone.
        for (QPushButton *button : { ButtonCopyCutList, ButtonPrint, ButtonExportPdf })
            button->setEnabled(hasBox);
    });
}

// Combines the last plan and its air speed with the fields, extras and response as they are at the
// time of the call.
TBuildSheet TFormBuild::CurrentBuildSheet() const
{
    return ComposeBuildSheet(FDesign.Sheet(), FDesign.Extras(), FPlan,
        { ImperialFirst(), FDesign.Sheet().DecimalSeparator() }, FSlotAirSpeed, FResponsePrint());
}

void TFormBuild::ButtonCopyCutListClick()
{
    RunGuarded(FDialogs.ShowError, [this] {
        // The timer may not have fired yet after a change; without this the clipboard would get
        // the plan from before it.
        if (FStale)
            Redraw();
        const char separator = FDesign.Sheet().DecimalSeparator();
        std::string table =
            CutListTable(FPlan.Outer, FPlan.Inner, FPlan.Panels, separator, RoundPortToCut(FPlan));
        // The cut-outs follow as a second table after a newline, left out when there are none.
        if (const std::string cutouts = CutoutTable(BaffleHoles(FPlan), separator);
            !cutouts.empty())
            table += "\n" + cutouts;
        QGuiApplication::clipboard()->setText(BytesToText(table));
    });
}

void TFormBuild::ButtonPrintClick()
{
    RunGuarded(FDialogs.ShowError, [this] {
        // Composed once, so that every repaint of the preview and the print itself show the same
        // sheet.
        const TBuildSheet buildSheet = CurrentBuildSheet();
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(BytesToText(buildSheet.Title));
        // Declared after the printer and the sheet, so it is destroyed before them; its handler
        // holds the sheet by reference.
        QPrintPreviewDialog dialog(&printer, this);
        dialog.setObjectName("PrintPreviewDialog");
        connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this, &buildSheet](QPrinter *target) {
                // Guarded on its own because Qt calls it from within the dialog's event handling,
                // which an exception must not cross.
                RunGuarded(FDialogs.ShowError, [&] { PaintBuildSheet(*target, buildSheet); });
            });
        FDialogs.RunModal(dialog);
    });
}

void TFormBuild::ButtonExportPdfClick()
{
    RunGuarded(FDialogs.ShowError, [this] {
        const std::string name = FDesign.Sheet().Text(TField::EditName);
        const QString proposal =
            BytesToText(FileNameProposal(name.empty() ? "build sheet" : name, ".pdf"));
        const std::optional<QString> fileName = FDialogs.ChoosePdfFile(this, proposal);
        // No name chosen means there is nothing to write.
        if (!fileName)
            return;
        // The PDF is complete in memory before WriteUserFile is called, so a failure while drawing
        // does not touch the chosen file.
        WriteUserFile(*fileName, BuildSheetPdf(CurrentBuildSheet()));
    });
}
