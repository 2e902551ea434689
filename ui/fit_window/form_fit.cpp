/*
 * Searches for boxes that fit a given space and shows the answer while it is being worked out,
 * with a button that writes the ported box into the design and one that takes it back. An edit or
 * a design change goes to InputsChanged, which restarts a pause timer; StartSearch then reads the
 * entries into FRequest and makes FSteps, and NextStep runs one step, shows the figures and arms a
 * zero timer for the next. FBefore and FUsed hold the design around the last use, and Back works
 * only while the design still equals FUsed.
 */
#include "ui/fit_window/form_fit.h"

#include "construction/build_reading.h"
#include "design/design.h"
#include "design/design_extra_keys.h"
#include "design/port_type.h"
#include "response/response_texts.h"
#include "sheet/design_sheet.h"
#include "ui/appearance.h"
#include "ui/byte_text.h"
#include "ui/dialogs.h"
#include "ui/fit_window/fit_chart.h"
#include "ui/guard.h"
#include "ui/layout_pieces.h"
#include "ui/layout_scale.h"
#include "ui/screen_fit.h"
#include "ui/wrapping_label.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

namespace Key = DesignExtraKey;

constexpr std::string_view Purpose = "to fit the space";
constexpr int PauseMs = 150; // typing that pauses this long is searched for
constexpr int InputPanelWidth = 280;
// Indexed by ComboBoxSubsonic's current entry, so the order here must match the texts added there:
// None, Order 2, Order 4.
constexpr int SubsonicOrders[] = { 0, 2, 4 };

// The name must begin with "Edit": the label's name is made by swapping that prefix, so
// "EditSpaceWidth" gets "LabelSpaceWidth".
QLineEdit *AddEdit(QFormLayout &form, const char *name, const char *caption, const char *hint)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    edit->setPlaceholderText(QString::fromLatin1(hint));
    const std::string label = "Label" + std::string(name).substr(std::string_view("Edit").size());
    form.addRow(PlainLabel(label.c_str(), QString::fromUtf8(caption)), edit);
    return edit;
}

std::string Fixed(TExtended value, int decimals, char separator)
{
    return FormatFixed(value, decimals, separator);
}

// "Round port 13.5 cm across, cut to 74.0 cm; a subsonic filter of order 4 at 16.9 Hz; outside
// 900 × 400 × 383 mm".
std::string BuildLine(const TFitBox &box, char separator)
{
    // A slot is given by both its sides, a round port by its width alone, which is then the
    // diameter.
    std::string line = box.Port.Slot
        ? "Slot " + Fixed(box.Port.Width, 1, separator) + " × " +
            Fixed(box.Port.Height, 1, separator) + " cm"
        : "Round port " + Fixed(box.Port.Width, 1, separator) + " cm across";
    line += ", cut to " + Fixed(box.Cut.Length, 1, separator) + " cm; ";
    line += box.Subsonic.Order == 0
        ? std::string("no subsonic filter needed")
        : "a subsonic filter of order " + std::to_string(box.Subsonic.Order) + " at " +
            Fixed(box.Subsonic.Frequency, 1, separator) + " Hz";
    const TBoxSize &outer = box.Plan.Outer;
    return line + "; outside " + Fixed(outer.Width, 0, separator) + " × " +
        Fixed(outer.Height, 0, separator) + " × " + Fixed(outer.Depth, 0, separator) + " mm";
}

// Nothing when the search found no box, so that the chart draws no mark.
std::optional<TTradeOffPoint> ChosenPoint(const TFitSearch &search)
{
    if (!search.Best)
        return std::nullopt;
    return TTradeOffPoint { static_cast<double>(search.Best->NetVolume),
        static_cast<double>(search.Best->F3InCar.Frequency) };
}

} // namespace

TFormFit::TFormFit(TDesign &design, const TDialogs &dialogs) : FDesign(design), FDialogs(dialogs)
{
    RequireAllDialogs(dialogs);
    setObjectName("FormFit");
    setWindowTitle("Ventora Fit the Space");

    auto *form = new QFormLayout;
    EditSpaceWidth = AddEdit(*form, "EditSpaceWidth", "Outer width (mm)", "open");
    EditSpaceHeight = AddEdit(*form, "EditSpaceHeight", "Outer height (mm)", "open");
    EditSpaceDepth = AddEdit(*form, "EditSpaceDepth", "Outer depth (mm)", "open");
    ComboBoxPort = new QComboBox;
    ComboBoxPort->setObjectName("ComboBoxPort");
    ComboBoxPort->addItems({ QStringLiteral("Round"), QStringLiteral("Slot") });
    form->addRow(PlainLabel("LabelPort", QStringLiteral("Port")), ComboBoxPort);
    EditSlotHeight = AddEdit(*form, "EditSlotHeight", "Slot height (cm)", "5");
    ComboBoxSubsonic = new QComboBox;
    ComboBoxSubsonic->setObjectName("ComboBoxSubsonic");
    ComboBoxSubsonic->addItems(
        { QStringLiteral("None"), QStringLiteral("Order 2"), QStringLiteral("Order 4") });
    ComboBoxSubsonic->setCurrentIndex(2);
    form->addRow(PlainLabel("LabelSubsonic", QStringLiteral("Subsonic filter")), ComboBoxSubsonic);
    EditPortAirLimit = AddEdit(*form, "EditPortAirLimit", "Port air at most (m/s)", "17");
    EditPeakLimit = AddEdit(*form, "EditPeakLimit", "Peak at most (dB)", "1");

    const TLayoutScale scale = FontScale(font(), ReferenceFont(), this);
    auto *inputPanel = new QWidget;
    inputPanel->setObjectName("PanelInputs");
    auto *inputs = new QVBoxLayout(inputPanel);
    inputs->addLayout(form);
    LabelDesign = AddFigure(*inputs, "LabelDesign");
    inputs->addStretch();
    QVBoxLayout *side = nullptr;
    // EntriesColumn sets side to the layout that takes the two buttons, so it has to run before
    // they are added.
    QWidget *sidePanel = EntriesColumn(inputPanel, scale.MapX(InputPanelWidth), side);
    ButtonUse = AddNamedButton(*side, "ButtonUse", "&Use this box");
    ButtonBack = AddNamedButton(*side, "ButtonBack", "&Back to my box");

    auto *figuresPanel = new QWidget;
    figuresPanel->setObjectName("PanelFigures");
    auto *figures = new QVBoxLayout(figuresPanel);
    LabelProblem = AddFigure(*figures, "LabelProblem");
    LabelPorted = AddFigure(*figures, "LabelPorted");
    LabelPortedBuild = AddFigure(*figures, "LabelPortedBuild");
    LabelPortedBinding = AddFigure(*figures, "LabelPortedBinding");
    LabelSealed = AddFigure(*figures, "LabelSealed");
    LabelSealedBinding = AddFigure(*figures, "LabelSealedBinding");
    LabelSearched = AddFigure(*figures, "LabelSearched");
    LabelBack = AddFigure(*figures, "LabelBack");
    ChartTradeOff = new TFitChart;
    ChartTradeOff->setObjectName("ChartTradeOff");
    figures->addWidget(ChartTradeOff, 1);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(sidePanel);
    layout->addWidget(ScrollingColumn(figuresPanel, "ScrollAreaFigures"), 1);
    resize(scale.MapX(900), scale.MapY(560));

    // The space starts from the build window's sides, the port from its type and gap.
    const TDesignExtras &extras = FDesign.Extras();
    // The entries are filled before their signals are connected, so filling them does not count as
    // an edit.
    EditSpaceWidth->setText(BytesToText(extras.Text(Key::OuterWidth)));
    EditSpaceHeight->setText(BytesToText(extras.Text(Key::OuterHeight)));
    EditSpaceDepth->setText(BytesToText(extras.Text(Key::OuterDepth)));
    EditSlotHeight->setText(BytesToText(extras.Text(Key::SlotHeight)));
    // Any port type other than the slot's, an empty one included, starts as Round.
    ComboBoxPort->setCurrentIndex(extras.Text(Key::PortType) == SlotPortType ? 1 : 0);

    // Starting a running timer begins its interval again, so each further key puts the search off
    // by another 150 ms.
    FPauseTimer.setSingleShot(true);
    FPauseTimer.setInterval(PauseMs);
    connect(&FPauseTimer, &QTimer::timeout, this,
        [this] { RunGuarded(FDialogs.ShowError, [this] { StartSearch(); }); });
    FStepTimer.setSingleShot(true);
    // A zero interval fires once the event loop has dealt with the events waiting, so typing and
    // painting get their turn between two steps.
    FStepTimer.setInterval(0);
    connect(&FStepTimer, &QTimer::timeout, this,
        [this] { RunGuarded(FDialogs.ShowError, [this] { NextStep(); }); });
    for (QLineEdit *edit : { EditSpaceWidth, EditSpaceHeight, EditSpaceDepth, EditSlotHeight,
             EditPortAirLimit, EditPeakLimit })
        connect(edit, &QLineEdit::textChanged, this,
            [this] { RunGuarded(FDialogs.ShowError, [this] { InputsChanged(); }); });
    for (QComboBox *list : { ComboBoxPort, ComboBoxSubsonic })
        connect(list, &QComboBox::currentIndexChanged, this,
            [this] { RunGuarded(FDialogs.ShowError, [this] { InputsChanged(); }); });
    // The two click handlers call RunGuarded themselves, so they are connected without the
    // wrapping lambda.
    connect(ButtonUse, &QPushButton::clicked, this, &TFormFit::ButtonUseClick);
    connect(ButtonBack, &QPushButton::clicked, this, &TFormFit::ButtonBackClick);
    FDesign.Sheet().AddObserver(this);
    FDesign.Extras().AddObserver(this);
    // No box has been found yet; ShowAnswer turns the button on when there is one.
    ButtonUse->setEnabled(false);
    ShowBackState();
}

TFormFit::~TFormFit()
{
    // The design outlives this window and would otherwise go on calling a destroyed observer.
    FDesign.Extras().RemoveObserver(this);
    FDesign.Sheet().RemoveObserver(this);
}

void TFormFit::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored, and needs no new search. A showing by the program does, because InputsChanged
    // starts no timer while the window is hidden.
    if (!event->spontaneous()) {
        RunGuarded(FDialogs.ShowError, [this] { StartSearch(); });
        // Laid out now, with the first figures in place, so that KeepWithinScreen finds the
        // geometry settled.
        layout()->activate();
        KeepWithinScreen(*this);
    }
}

// Called from inside the design's writes: only takes note, the search comes after the pause.
void TFormFit::FieldChanged(TField)
{
    // Whichever field changed, the answer is out of date. The writes of Use this box and Back to
    // my box arrive here too, and so end in a new search.
    InputsChanged();
}

void TFormFit::StatusChanged() { }

void TFormFit::ExtrasChanged()
{
    InputsChanged();
}

// The box shown is for what was there before: not to be used until the search has caught up.
void TFormFit::InputsChanged()
{
    ButtonUse->setEnabled(false);
    // The old answer goes no further, but its figures stay on show until StartSearch replaces
    // them.
    FStepTimer.stop();
    if (isVisible())
        FPauseTimer.start();
}

// Reads every entry that matters and returns a request only if none has a problem. The caller
// passes problem in empty; on failure it holds the first complaint, in reading order.
std::optional<TFitRequest> TFormFit::ReadRequest(std::string &problem) const
{
    const char separator = FDesign.Sheet().DecimalSeparator();
    TFitRequest request;
    const auto read = [&](QLineEdit *edit, const char *name) -> std::optional<double> {
        const TBuildNumber number =
            ReadBuildNumber(TextToBytes(edit->text()), name, separator, Purpose);
        // Later problems are dropped: with both width and depth unreadable, the message is about
        // the width.
        if (problem.empty())
            problem = number.Problem;
        return number.Value;
    };
    // A braced list is evaluated from left to right, which fixes whose problem counts as the
    // first.
    request.Space = { read(EditSpaceWidth, "the outer width"),
        read(EditSpaceHeight, "the outer height"), read(EditSpaceDepth, "the outer depth") };
    request.Port = ComboBoxPort->currentIndex() == 1 ? TFitPort::Slot : TFitPort::Round;
    // A round port needs no gap: what it says does not matter then.
    if (request.Port == TFitPort::Slot)
        if (const std::optional<double> gap = read(EditSlotHeight, "the slot height"))
            request.SlotHeight = *gap;
    // An empty selection has index -1; it is read as the first entry, order 0.
    request.SubsonicOrder = SubsonicOrders[std::max(0, ComboBoxSubsonic->currentIndex())];
    // An entry that yields no number leaves the limit at the value TFitRequest starts with.
    if (const std::optional<double> air = read(EditPortAirLimit, "the port air limit"))
        request.Limits.PortVelocity = *air;
    if (const std::optional<double> peak = read(EditPeakLimit, "the peak limit"))
        request.Limits.PeakDb = *peak;
    if (!problem.empty())
        return std::nullopt;
    return request;
}

// The answer in steps, each one search, with the events waiting handled between them.
void TFormFit::StartSearch()
{
    // A pending start or step belongs to the earlier inputs; either one firing later would repeat
    // or advance work already replaced.
    FPauseTimer.stop();
    FStepTimer.stop();
    FSteps.reset();
    FProblem.clear();
    const std::optional<TFitRequest> request = ReadRequest(FProblem);
    if (request) {
        // Kept beyond this call: ShowAnswer words the binding limits from it, and ButtonUseClick
        // applies the box with it.
        FRequest = *request;
        FSteps = std::make_unique<TFitAnswerSteps>(FDesign, FRequest);
        // Inputs that read well one by one can still be refused by the steps as a whole, so their
        // problem is taken over as well.
        FProblem = FSteps->Answer().Problem;
    }
    if (!FProblem.empty())
        FSteps.reset();
    // Called with a problem too: without FSteps it takes no step, but shows the problem and clears
    // the earlier figures.
    NextStep();
}

// Runs the first step directly from StartSearch and the later ones from the timer, which is armed
// again only while the answer is not done.
void TFormFit::NextStep()
{
    if (FSteps)
        FSteps->Step();
    ShowAnswer();
    if (FSteps && !FSteps->Done())
        FStepTimer.start();
}

void TFormFit::ShowAnswer()
{
    const TDesignSheet &sheet = FDesign.Sheet();
    const char separator = sheet.DecimalSeparator();
    ShowFigure(*LabelDesign,
        "From the design: " + sheet.Text(TField::ComboBoxElements) + " × " +
            sheet.Text(TField::ComboBoxSize) + " driver, Vas " + sheet.Text(TField::EditVas) +
            " l, Fs " + sheet.Text(TField::EditFs) + " Hz, Qts " + sheet.Text(TField::EditQts) +
            "; amplifier " + FDesign.Extras().Text(Key::AmplifierPower) + " W; material " +
            sheet.Text(TField::EditThickness) + " cm");
    ShowFigure(*LabelProblem, FProblem);
    // Stands in for a part not yet searched, so the lines below need no separate case for it: no
    // best box, no curve, empty texts.
    const TFitSearch none;
    const bool ported = FSteps && FSteps->HasPorted();
    const bool sealed = FSteps && FSteps->HasSealed();
    const TFitSearch &portedBoxes = ported ? FSteps->Answer().Ported : none;
    const TFitSearch &sealedBoxes = sealed ? FSteps->Answer().Sealed : none;
    ShowFigure(*LabelPorted, ported ? FitBoxLine("Ported", portedBoxes.Best, separator) : "");
    ShowFigure(*LabelPortedBuild,
        portedBoxes.Best ? BuildLine(*portedBoxes.Best, separator) : std::string());
    // Three states: no box gives no text, a box whose binding limit is still being worked out says
    // so, and a known binding gets its sentence.
    const auto bindingText = [&](const TFitSearch &boxes, bool known, const TFitBinding &binding) {
        if (!boxes.Best)
            return std::string();
        return known ? BindingSentence(FRequest, binding, separator)
                     : std::string("Working out which limit binds...");
    };
    ShowFigure(*LabelPortedBinding,
        bindingText(portedBoxes, FSteps && FSteps->KnowsPortedBinding(),
            FSteps ? FSteps->Answer().PortedBinding : TFitBinding {}));
    ShowFigure(*LabelSealed, sealed ? FitBoxLine("Sealed", sealedBoxes.Best, separator) : "");
    ShowFigure(*LabelSealedBinding,
        bindingText(sealedBoxes, FSteps && FSteps->KnowsSealedBinding(),
            FSteps ? FSteps->Answer().SealedBinding : TFitBinding {}));
    ShowFigure(*LabelSearched,
        ported ? std::to_string(portedBoxes.Candidates) + " ported boxes looked at, " +
                std::to_string(portedBoxes.Checked) + " of them against every limit"
               : std::string());
    ChartTradeOff->Show({ portedBoxes.TradeOff, ChosenPoint(portedBoxes) },
        { sealedBoxes.TradeOff, ChosenPoint(sealedBoxes) });
    // Only the ported box can be used, so a sealed answer alone leaves the button off. It comes on
    // as soon as a ported box is known, even with steps still to run.
    ButtonUse->setEnabled(portedBoxes.Best.has_value());
    ShowBackState();
}

// Back is there while the design is as "Use this box" left it: going back over later changes
// would lose them.
void TFormFit::ShowBackState()
{
    // The contents are compared, not whether something was written: a field changed and then set
    // back to its former value turns Back on again.
    const bool untouched = FUsed && TakeSnapshot(FDesign) == *FUsed;
    ButtonBack->setEnabled(untouched);
    ShowFigure(*LabelBack,
        FUsed && !untouched
            ? std::string("The design changed after Use this box: Back to my box would lose "
                          "that, so it is off")
            : std::string());
}

void TFormFit::ButtonUseClick()
{
    RunGuarded(FDialogs.ShowError, [this] {
        if (!FSteps || !FSteps->Answer().Ported.Best)
            return;
        // A copy, so the box does not depend on FSteps while the writes call this window back as
        // an observer.
        const TFitBox box = *FSteps->Answer().Ported.Best;
        // Asked before the writes: they lead to InputsChanged, which disables the button, and a
        // disabled button loses the focus.
        const bool byKeyboard = ButtonUse->hasFocus();
        // The order matters: FBefore is taken ahead of the writes and FUsed after them. A second
        // use overwrites both, so after using box A and then box B, Back returns to A and not to
        // the design before it.
        FBefore = TakeSnapshot(FDesign);
        UseFitBox(FDesign, box, FRequest);
        FUsed = TakeSnapshot(FDesign);
        // Turns Back on at once instead of after the next search; a button still disabled could
        // not take the focus below.
        ShowBackState();
        // Use waits for the search of the design it changed; the way back is the next key.
        if (byKeyboard)
            ButtonBack->setFocus();
    });
}

void TFormFit::ButtonBackClick()
{
    RunGuarded(FDialogs.ShowError, [this] {
        // Compared again here because the button's state is refreshed only with the next answer:
        // within the pause after a change it may still be enabled, and going back would lose that
        // change.
        if (!FBefore || !FUsed || !(TakeSnapshot(FDesign) == *FUsed))
            return;
        RestoreSnapshot(FDesign, *FBefore);
        // Forgetting both makes Back work once for each use and keeps the warning in LabelBack
        // from appearing for later edits.
        FBefore.reset();
        FUsed.reset();
        ShowBackState();
    });
}
