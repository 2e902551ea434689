#include "ui/main_window/form_main.h"

#include "drivers/driver_library.h"
#include "sheet/field_handlers.h"
#include "ui/appearance.h"
#include "ui/build_window/build_window_factory.h"
#include "ui/byte_text.h"
#include "ui/dialogs.h"
#include "ui/driver_library/driver_library_factory.h"
#include "ui/fit_window/fit_window_factory.h"
#include "ui/guard.h"
#include "ui/help/help_window_factory.h"
#include "ui/layout_scale.h"
#include "ui/main_window/field_edit.h"
#include "ui/main_window/field_group.h"
#include "ui/response_window/response_window_factory.h"
#include "ui/screen_fit.h"
#include "ui/secondary_window_keys.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QToolBar>

#include <stdexcept>

namespace {

// Every pixel figure below is in device-independent pixels, relative to the window's client
// area (below the menu bar) or to the enclosing group, for the reference font; the window scales
// them to the font in use.
constexpr int ToolBarHeight = 29;
constexpr int StatusBarHeight = 19;
constexpr QSize ClientSize(392, 324);
constexpr QSize ToolButtonSize(23, 22);
constexpr int ToolSeparatorWidth = 8;
constexpr int RowTop = 16;
constexpr int RowPitch = 24;
constexpr int RowHeight = 21;

QRect RowRect(int row, int x, int width)
{
    return QRect(x, RowTop + RowPitch * row, width, RowHeight);
}

// Where the style draws a group's title, in the group.
QRect GroupTitleRect(const QGroupBox &group, QSize size)
{
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.rect = QRect(QPoint(0, 0), size);
    option.text = group.title();
    option.textAlignment = group.alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    return group.style()->subControlRect(
        QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
}

// The field table names every control and gives its hint, so the window and the sheet agree.
void NameAfterField(QWidget *control, TField field)
{
    const TFieldInfo &info = FieldInfo(field);
    control->setObjectName(BytesToText(info.ControlName));
    control->setToolTip(BytesToText(info.Hint));
}

} // namespace

TFormMain::TFormMain(const TDialogs &dialogs)
    : FDialogs((RequireAllDialogs(dialogs), dialogs)),
      FFileCommands(
          FDesign, FDialogs, this, [this](const QString &title) { ShowTitle(title); },
          [this] { EditName->setFocus(); }),
      FBinder(FDesign.Sheet(), FDialogs.ShowError),
      FFocusTracker(
          FDialogs.ShowError, [this](TField field) { RunEnterHandler(FDesign.Sheet(), field); },
          [this](TField field) { RunLeaveHandler(FDesign.Sheet(), field); }),
      FResponseWindowLoader(
          QStringLiteral("the response window"), QStringLiteral(VENTORA_RESPONSE_MODULE)),
      FBuildWindowLoader(QStringLiteral("the build window"), QStringLiteral(VENTORA_BUILD_MODULE))
{
    FDesign.Sheet().SetMathErrorHandler(
        [this](const std::string &report) { FDialogs.ShowMathReport(report); });
    setObjectName(QStringLiteral("FormMain"));
    // Before any control exists: building them may already bring a font or style change.
    FLayoutTimer.setSingleShot(true);
    FLayoutTimer.setInterval(0);
    connect(&FLayoutTimer, &QTimer::timeout, this, [this] { Guarded([&] { ApplyLayout(); }); });
    BuildMenusAndToolBar();
    BuildGroups();
    BuildStatusBar();
    ApplyLayout();
    // The first activation puts the focus here, and Name's enter handler sets the status line.
    EditName->setFocus();
}

TFormMain::~TFormMain()
{
    // The controls go while the sheet and the tracker they report to still exist.
    delete takeCentralWidget();
}

// Shown as it is: Qt would take a "[*]" in a file name for its modified mark and drop it.
void TFormMain::ShowTitle(const QString &title)
{
    setWindowTitle(QString(title).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

TDesign &TFormMain::Design()
{
    return FDesign;
}

TDesignSheet &TFormMain::Sheet()
{
    return FDesign.Sheet();
}

TDesignExtras &TFormMain::Extras()
{
    return FDesign.Extras();
}

void TFormMain::SetSecondaryWindows(QDialog &aboutBox, THelpWindow &formHelp)
{
    FAboutBox = &aboutBox;
    FFormHelp = &formHelp;
    // Closing this window ends the program, whichever other window is still open.
    FFormHelp->setAttribute(Qt::WA_QuitOnClose, false);
    FAboutBox->setAttribute(Qt::WA_QuitOnClose, false);
}

// A font or style change reaches every widget in turn, in no set order: the layout waits until
// all of them have taken it, so that their sizes are measured with the new font.
bool TFormMain::event(QEvent *event)
{
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
    case QEvent::ApplicationFontChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        FLayoutTimer.start();
        break;
    default:
        break;
    }
    return handled;
}

void TFormMain::closeEvent(QCloseEvent *event)
{
    bool mayClose = false;
    Guarded([&] { mayClose = FFileCommands.MayDiscardDesign(); });
    if (mayClose)
        QMainWindow::closeEvent(event);
    else
        event->ignore();
}

void TFormMain::Place(QWidget *control, QRect reference)
{
    FReferenceGeometry.emplace_back(control, reference);
    control->setGeometry(reference);
}

// The font's own growth, then as much more as a caption needs, so that a font with unusual
// proportions cuts nothing either; the first row goes below the group title wherever the style
// draws it. At the reference font every caption fits its place, and the scale stays one.
TLayoutScale TFormMain::LayoutScale() const
{
    TLayoutScale scale = FontScale(font(), ReferenceFont(), this);
    for (const auto &[control, reference] : FReferenceGeometry) {
        if (const auto *group = qobject_cast<const QGroupBox *>(control)) {
            const QRect title = GroupTitleRect(*group, reference.size());
            scale.FitAcross(title.right() + 1, reference.width());
            scale.FitDown(title.bottom() + 1, RowTop);
        } else if (qobject_cast<const QComboBox *>(control)) {
            scale.FitAcross(control->minimumSizeHint().width(), reference.width());
        } else if (qobject_cast<const QLabel *>(control) ||
            qobject_cast<const QPushButton *>(control)) {
            scale.FitAcross(control->sizeHint().width(), reference.width());
        }
    }
    return scale;
}

// The window's size is its layout's, and so is its minimum: the controls keep their places when
// the frame is resized, so any less would cut them. Neither exceeds the screen; where the screen
// is smaller, the groups scroll.
void TFormMain::ApplyLayout()
{
    const TLayoutScale scale = LayoutScale();
    for (const auto &[control, reference] : FReferenceGeometry)
        control->setGeometry(scale.Map(reference));
    const int belowToolBar = ClientSize.height() - ToolBarHeight;
    const int scaledBelow = scale.MapY(belowToolBar);
    const int statusHeight = scaledBelow - scale.MapY(belowToolBar - StatusBarHeight);
    const int width = scale.MapX(ClientSize.width());
    statusBar()->setFixedHeight(statusHeight);
    FClient->resize(width, scaledBelow - statusHeight);
    QSize window(width, menuBar()->sizeHint().height() + ToolBarHeight + scaledBelow);
    // Room for the scroll bar that a window too tall (or wide) for the screen shows, so that it
    // needs no second one the other way.
    const QSize room = AvailableClientSize(*this);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (window.height() > room.height())
        window.rwidth() += scrollBar;
    if (window.width() > room.width())
        window.rheight() += scrollBar;
    setMinimumSize(window.boundedTo(room));
    resize(window);
    KeepWithinScreen(*this);
}

void TFormMain::SetModuleFolder(const QString &folder)
{
    FResponseWindowLoader.SetFolder(folder);
    FBuildWindowLoader.SetFolder(folder);
}

// Made hidden on first use; it does not keep the program running once the main window is
// closed. Its Ctrl+S is this window's Save, its F1 the help at its own section.
template<typename TWindow>
TWindow &TFormMain::MadeOnFirstUse(std::unique_ptr<TWindow> &window, THelpSection helpSection,
    const std::function<std::type_identity_t<TWindow> *()> &make)
{
    if (!window) {
        window.reset(make());
        window->setAttribute(Qt::WA_QuitOnClose, false);
        AddSecondaryWindowKeys(
            *window, FDialogs.ShowError, [this] { FFileCommands.SaveClick(); },
            [this, helpSection] { ShowHelpAt(helpSection); });
    }
    return *window;
}

// Made on first use, placed beside this window the first time it is shown, where it then stays,
// and shown, raised and given the focus each time.
template<typename TWindow>
void TFormMain::ShowOnFirstUse(std::unique_ptr<TWindow> &window, THelpSection helpSection,
    const std::function<std::type_identity_t<TWindow> *()> &make)
{
    TWindow &shown = MadeOnFirstUse(window, helpSection, make);
    if (!shown.windowHandle()) // never on the screen yet
        PlaceBeside(shown, *this);
    shown.show();
    shown.raise();
    shown.activateWindow();
}

template<typename Handler> void TFormMain::Guarded(Handler &&handler)
{
    RunGuarded(FDialogs.ShowError, std::forward<Handler>(handler));
}

QAction *TFormMain::AddCommand(
    QMenu *menu, const char *name, const char *caption, void (TFormMain::*slot)())
{
    auto *command = new QAction(QString::fromLatin1(caption), this);
    command->setObjectName(QString::fromLatin1(name));
    connect(command, &QAction::triggered, this, slot);
    menu->addAction(command);
    return command;
}

void TFormMain::AddToolButton(
    QAction *command, const char *buttonName, const char *hint, const QIcon &icon)
{
    command->setIcon(icon);
    command->setToolTip(QString::fromLatin1(hint));
    ToolBar1->addAction(command);
    QWidget *button = ToolBar1->widgetForAction(command);
    button->setObjectName(QString::fromLatin1(buttonName));
    button->setFixedSize(ToolButtonSize);
    button->setFocusPolicy(Qt::NoFocus);
}

void TFormMain::AddToolSeparator(const char *name)
{
    QWidget *separator = ToolBar1->widgetForAction(ToolBar1->addSeparator());
    separator->setObjectName(QString::fromLatin1(name));
    separator->setFixedWidth(ToolSeparatorWidth);
}

void TFormMain::BuildMenusAndToolBar()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    bar->setNativeMenuBar(false);
    const auto addMenu = [bar](const char *name, const char *caption) {
        QMenu *menu = bar->addMenu(QString::fromLatin1(caption));
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };

    QMenu *file = addMenu("File", "&File");
    QAction *newCommand = AddCommand(file, "New", "&New", &TFormMain::NewClick);
    QAction *open = AddCommand(file, "Open", "&Open...", &TFormMain::OpenClick);
    QAction *save = AddCommand(file, "Save", "&Save", &TFormMain::SaveClick);
    AddCommand(file, "Saveas", "Save &As...", &TFormMain::SaveasClick);
    file->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction *exit = AddCommand(file, "Exit", "E&xit", &TFormMain::ExitClick);

    QMenu *edit = addMenu("Edit", "&Edit");
    QAction *undo = AddCommand(edit, "Undo", "&Undo", &TFormMain::UndoClick);
    edit->addSeparator()->setObjectName(QStringLiteral("N2"));
    QAction *cut = AddCommand(edit, "Cut", "Cu&t", &TFormMain::CutClick);
    QAction *copy = AddCommand(edit, "Copy", "&Copy", &TFormMain::CopyClick);
    QAction *paste = AddCommand(edit, "Paste", "&Paste", &TFormMain::PasteClick);

    QMenu *view = addMenu("View", "&View");
    QAction *response =
        AddCommand(view, "ResponseGraph", "&Response graph...", &TFormMain::ResponseClick);
    QAction *buildSheet =
        AddCommand(view, "BuildSheet", "&Build sheet...", &TFormMain::BuildSheetClick);
    QAction *driverLibrary =
        AddCommand(view, "DriverLibrary", "&Driver library...", &TFormMain::DriverLibraryClick);
    QAction *fitSpace =
        AddCommand(view, "FitSpace", "&Fit the space...", &TFormMain::FitSpaceClick);

    QMenu *help = addMenu("Help", "&Help");
    AddCommand(help, "About", "&About...", &TFormMain::AboutClick);
    QAction *showHelp = AddCommand(help, "ShowHelp", "&Show Help...", &TFormMain::ShowHelpClick);

    // One action per command, shared by menu and tool bar: two with one shortcut would make it
    // ambiguous and neither would fire.
    newCommand->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    cut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    response->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    buildSheet->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    driverLibrary->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    fitSpace->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    showHelp->setShortcuts(QKeySequence::HelpContents);
    // Qt's key scheme for X11 without a desktop's platform theme has no quit key, though the
    // Linux desktops all expect Ctrl+Q.
    QList<QKeySequence> quit = QKeySequence::keyBindings(QKeySequence::Quit);
    if (quit.isEmpty())
        quit.append(QKeySequence(Qt::CTRL | Qt::Key_Q));
    exit->setShortcuts(quit);

    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
    ToolBar1->setFocusPolicy(Qt::NoFocus);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setFixedHeight(ToolBarHeight);
    AddToolSeparator("ToolButtonSep1");
    AddToolButton(newCommand, "ToolButtonNew", "New (Ctrl+N)", ToolIcon(TToolImage::New));
    AddToolButton(open, "ToolButtonOpen", "Open (Ctrl+O)", ToolIcon(TToolImage::Open));
    AddToolButton(save, "ToolButtonSave", "Save (Ctrl+S)", ToolIcon(TToolImage::Save));
    AddToolSeparator("ToolButtonSep2");
    AddToolButton(cut, "ToolButtonCut", "Cut (Ctrl+X)", ToolIcon(TToolImage::Cut));
    AddToolButton(copy, "ToolButtonCopy", "Copy (Ctrl+C)", ToolIcon(TToolImage::Copy));
    AddToolButton(paste, "ToolButtonPaste", "Paste (Ctrl+V)", ToolIcon(TToolImage::Paste));
    AddToolSeparator("ToolButtonSep3");
    AddToolButton(undo, "ToolButtonUndo", "Undo (Ctrl+Z)", ToolIcon(TToolImage::Undo));
    AddToolSeparator("ToolButtonSep4");
    AddToolButton(response, "ToolButtonResponseGraph", "Response graph (Ctrl+G)",
        ToolIcon(TToolImage::Response));
    AddToolButton(
        buildSheet, "ToolButtonBuildSheet", "Build sheet (Ctrl+B)", ToolIcon(TToolImage::Build));
    AddToolButton(driverLibrary, "ToolButtonDriverLibrary", "Driver library (Ctrl+D)",
        ToolIcon(TToolImage::Library));
}

QGroupBox *TFormMain::AddGroup(const char *name, const char *caption, QRect client)
{
    auto *group = new TFieldGroup(QString::fromLatin1(caption), FClient);
    group->setObjectName(QString::fromLatin1(name));
    group->setFocusPolicy(Qt::NoFocus);
    // The central widget starts below the tool bar.
    Place(group, client.translated(0, -ToolBarHeight));
    return group;
}

void TFormMain::AddLabel(
    QGroupBox *group, const char *name, TField field, int row, int x, int width)
{
    auto *label = new QLabel(BytesToText(FieldInfo(field).Caption), group);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Place(label, RowRect(row, x, width));
}

TFieldEdit *TFormMain::AddEdit(QGroupBox *group, TField field, int row, int x, int width)
{
    auto *edit = new TFieldEdit(group);
    NameAfterField(edit, field);
    Place(edit, RowRect(row, x, width));
    const auto toggleLock = [this, field] {
        Guarded([&] { FDesign.Sheet().EditDblClick(field); });
    };
    connect(edit, &TFieldEdit::DoubleClicked, this, toggleLock);
    connect(edit, &TFieldEdit::LockToggleRequested, this, toggleLock);
    if (FieldInfo(field).Kind == TFieldKind::NumberEdit)
        edit->SetDecimalSeparator(QChar::fromLatin1(FDesign.Sheet().DecimalSeparator()));
    FBinder.BindEdit(field, edit);
    FFocusTracker.Track(edit, field);
    return edit;
}

QComboBox *TFormMain::AddList(QGroupBox *group, TField field, int row, int x, int width)
{
    auto *list = new QComboBox(group);
    NameAfterField(list, field);
    Place(list, RowRect(row, x, width));
    list->setEditable(false);
    // The wheel may change the selection, but must not move the focus.
    list->setFocusPolicy(Qt::StrongFocus);
    FBinder.BindList(
        field, list, [this](TField chosen) { RunChooseHandler(FDesign.Sheet(), chosen); });
    FFocusTracker.Track(list, field);
    return list;
}

// The groups lie on a sheet of their own size in a scroll area: where the screen is too small for
// the window a font needs, the window stays within the screen and scrolls, and Tab brings each
// field into view. Where it fits, no scroll bar shows.
void TFormMain::BuildGroups()
{
    auto *area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("ClientArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    FClient = new QWidget(area);
    FClient->setObjectName(QStringLiteral("Client"));
    area->setWidget(FClient);
    setCentralWidget(area);
    GroupBoxSpeaker = AddGroup("GroupBoxSpeaker", "Speaker", QRect(8, 32, 185, 193));
    GroupBoxBox = AddGroup("GroupBoxBox", "Box", QRect(200, 32, 185, 97));
    GroupBoxPort = AddGroup("GroupBoxPort", "Port", QRect(200, 128, 185, 97));
    GroupBoxOtherInfo = AddGroup("GroupBoxOtherInfo", "Other info", QRect(8, 224, 257, 73));
    GroupBoxTotalVolume =
        AddGroup("GroupBoxTotalVolume", "Total volume (liter)", QRect(272, 224, 113, 73));

    AddLabel(GroupBoxSpeaker, "LabelName", TField::EditName, 0, 8, 41);
    EditName = AddEdit(GroupBoxSpeaker, TField::EditName, 0, 48, 129);
    AddLabel(GroupBoxSpeaker, "LabelVas", TField::EditVas, 1, 8, 105);
    EditVas = AddEdit(GroupBoxSpeaker, TField::EditVas, 1, 112, 65);
    AddLabel(GroupBoxSpeaker, "LabelFs", TField::EditFs, 2, 8, 105);
    EditFs = AddEdit(GroupBoxSpeaker, TField::EditFs, 2, 112, 65);
    AddLabel(GroupBoxSpeaker, "LabelQts", TField::EditQts, 3, 8, 105);
    EditQts = AddEdit(GroupBoxSpeaker, TField::EditQts, 3, 112, 65);
    AddLabel(GroupBoxSpeaker, "LabelSize", TField::ComboBoxSize, 4, 8, 105);
    ComboBoxSize = AddList(GroupBoxSpeaker, TField::ComboBoxSize, 4, 112, 65);
    AddLabel(GroupBoxSpeaker, "LabelSpeakerVolume", TField::EditSpeakerVolume, 5, 8, 105);
    EditSpeakerVolume = AddEdit(GroupBoxSpeaker, TField::EditSpeakerVolume, 5, 112, 65);
    AddLabel(GroupBoxSpeaker, "LabelElements", TField::ComboBoxElements, 6, 8, 105);
    ComboBoxElements = AddList(GroupBoxSpeaker, TField::ComboBoxElements, 6, 112, 65);

    AddLabel(GroupBoxOtherInfo, "LabelCartype", TField::ComboBoxCartype, 0, 8, 65);
    ComboBoxCartype = AddList(GroupBoxOtherInfo, TField::ComboBoxCartype, 0, 72, 177);
    AddLabel(GroupBoxOtherInfo, "LabelMusictype", TField::ComboBoxMusictype, 1, 8, 65);
    ComboBoxMusictype = AddList(GroupBoxOtherInfo, TField::ComboBoxMusictype, 1, 72, 177);

    AddLabel(GroupBoxBox, "LabelF3dB", TField::EditF3dB, 0, 8, 105);
    EditF3dB = AddEdit(GroupBoxBox, TField::EditF3dB, 0, 112, 65);
    AddLabel(GroupBoxBox, "LabelNetVolume", TField::EditNetVolume, 1, 8, 105);
    EditNetVolume = AddEdit(GroupBoxBox, TField::EditNetVolume, 1, 112, 65);
    AddLabel(GroupBoxBox, "LabelThickness", TField::EditThickness, 2, 8, 105);
    EditThickness = AddEdit(GroupBoxBox, TField::EditThickness, 2, 112, 65);

    AddLabel(GroupBoxPort, "LabelFc", TField::EditFc, 0, 8, 105);
    EditFc = AddEdit(GroupBoxPort, TField::EditFc, 0, 112, 65);
    AddLabel(GroupBoxPort, "LabelPortDiameter", TField::EditPortDiameter, 1, 8, 105);
    EditPortDiameter = AddEdit(GroupBoxPort, TField::EditPortDiameter, 1, 112, 65);
    AddLabel(GroupBoxPort, "LabelPortLength", TField::EditPortLength, 2, 8, 105);
    EditPortLength = AddEdit(GroupBoxPort, TField::EditPortLength, 2, 112, 65);

    EditTotalVolume = AddEdit(GroupBoxTotalVolume, TField::EditTotalVolume, 0, 8, 97);
    QFont bold = EditTotalVolume->font();
    bold.setBold(true);
    EditTotalVolume->setFont(bold);
    ButtonRecalc =
        new QPushButton(BytesToText(FieldInfo(TField::ButtonRecalc).Caption), GroupBoxTotalVolume);
    NameAfterField(ButtonRecalc, TField::ButtonRecalc);
    Place(ButtonRecalc, QRect(8, 40, 97, 25));
    // No default button: Enter in a field does nothing.
    ButtonRecalc->setAutoDefault(false);
    ButtonRecalc->setDefault(false);
    connect(ButtonRecalc, &QPushButton::clicked, this,
        [this] { Guarded([&] { FDesign.Sheet().ButtonRecalcClick(TField::ButtonRecalc); }); });
    FFocusTracker.Track(ButtonRecalc, TField::ButtonRecalc);

    QWidget *const tabOrder[] = { EditName, EditVas, EditFs, EditQts, ComboBoxSize,
        EditSpeakerVolume, ComboBoxElements, ComboBoxCartype, ComboBoxMusictype, EditF3dB,
        EditNetVolume, EditThickness, EditFc, EditPortDiameter, EditPortLength, EditTotalVolume,
        ButtonRecalc };
    for (std::size_t i = 0; i + 1 < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
}

void TFormMain::BuildStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setFixedHeight(StatusBarHeight);
    bar->setSizeGripEnabled(true);
    // A label of its own: showMessage's text is cleared by hovering a menu or a tool button.
    LabelStatus = new QLabel(bar);
    LabelStatus->setObjectName(QStringLiteral("LabelStatus"));
    LabelStatus->setTextFormat(Qt::PlainText);
    bar->addWidget(LabelStatus, 1);
    FBinder.BindStatus(LabelStatus);
}

TFieldEdit *TFormMain::TrackedEdit() const
{
    return qobject_cast<TFieldEdit *>(FFocusTracker.CurrentControl());
}

// Qt's programmatic cut, paste and undo change even a read-only edit, so the lock is checked here.
TFieldEdit *TFormMain::WritableEdit() const
{
    TFieldEdit *edit = TrackedEdit();
    return edit && !edit->isReadOnly() ? edit : nullptr;
}

void TFormMain::NewClick()
{
    Guarded([&] { FFileCommands.NewClick(); });
}

void TFormMain::OpenClick()
{
    Guarded([&] { FFileCommands.OpenClick(); });
}

void TFormMain::SaveClick()
{
    Guarded([&] { FFileCommands.SaveClick(); });
}

void TFormMain::SaveasClick()
{
    Guarded([&] { FFileCommands.SaveasClick(); });
}

void TFormMain::ExitClick()
{
    Guarded([&] { close(); });
}

void TFormMain::UndoClick()
{
    Guarded([&] {
        if (TFieldEdit *edit = WritableEdit())
            edit->undo();
    });
}

void TFormMain::CutClick()
{
    Guarded([&] {
        if (TFieldEdit *edit = WritableEdit())
            edit->cut();
    });
}

void TFormMain::CopyClick()
{
    Guarded([&] {
        if (TFieldEdit *edit = TrackedEdit())
            edit->copy();
    });
}

void TFormMain::PasteClick()
{
    Guarded([&] {
        if (TFieldEdit *edit = WritableEdit())
            edit->paste();
    });
}

void TFormMain::AboutClick()
{
    Guarded([&] {
        if (!FAboutBox)
            throw std::logic_error("the About box was not attached to the main window");
        FDialogs.RunModal(*FAboutBox);
    });
}

void TFormMain::ShowHelpClick()
{
    Guarded([&] { HelpWindow().ShowHelp(); });
}

void TFormMain::ShowHelpAt(THelpSection section)
{
    HelpWindow().ShowHelpAt(section);
}

THelpWindow &TFormMain::HelpWindow() const
{
    if (!FFormHelp)
        throw std::logic_error("the help window was not attached to the main window");
    return *FFormHelp;
}

TResponseWindow *TFormMain::NewResponseWindow()
{
    const auto make = reinterpret_cast<TMakeResponseWindow>(
        FResponseWindowLoader.Function(MakeResponseWindowSymbol));
    return make(FDesign, FDialogs, [this] { DriverLibraryClick(); });
}

void TFormMain::ResponseClick()
{
    Guarded([&] {
        ShowOnFirstUse(
            FFormResponse, THelpSection::ResponseWindow, [this] { return NewResponseWindow(); });
    });
}

void TFormMain::BuildSheetClick()
{
    Guarded([&] {
        ShowOnFirstUse(FFormBuild, THelpSection::BuildWindow, [this] {
            const auto make = reinterpret_cast<TMakeBuildWindow>(
                FBuildWindowLoader.Function(MakeBuildWindowSymbol));
            return make(FDesign, FDialogs, [this] { return ResponsePrint(); });
        });
    });
}

// From the response window, made hidden when it was never opened, so that the sheet has its
// charts all the same. Without its module the sheet goes without them, and the error says why.
TResponsePrint TFormMain::ResponsePrint()
{
    TResponseWindow *window = nullptr;
    Guarded([&] {
        window = &MadeOnFirstUse(
            FFormResponse, THelpSection::ResponseWindow, [this] { return NewResponseWindow(); });
    });
    return window ? window->Print() : TResponsePrint();
}

void TFormMain::FitSpaceClick()
{
    Guarded([&] {
        ShowOnFirstUse(
            FFormFit, THelpSection::FitWindow, [this] { return MakeFitWindow(FDesign, FDialogs); });
    });
}

void TFormMain::DriverLibraryClick()
{
    Guarded([&] {
        ShowOnFirstUse(FFormDriverLibrary, THelpSection::DriverLibrary, [this] {
            // The environment is read here, at the edge; the library gets the folder it names.
            return MakeDriverLibraryWindow(FDesign, FDialogs,
                DriverLibraryFolder(
                    qgetenv("XDG_DATA_HOME").toStdString(), qgetenv("HOME").toStdString()));
        });
    });
}
