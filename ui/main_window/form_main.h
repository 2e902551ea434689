#pragma once

#include "design/design.h"
#include "ui/help/help_window_factory.h"
#include "ui/layout_scale.h"
#include "ui/main_window/field_binder.h"
#include "ui/main_window/file_commands.h"
#include "ui/main_window/focus_tracker.h"
#include "ui/main_window/window_module_loader.h"
#include "ui/response_print.h"

#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolBar;
class TFieldEdit;
class QDialog;
class TResponseWindow;
struct TDialogs;

// The program's working window: the design sheet as five groups of labelled fields, the menus,
// the tool bar and the status line. Every control event goes to the sheet operation wired to
// it, every command to the file commands, the edit commands or the secondary windows.
class TFormMain : public QMainWindow {
    Q_OBJECT

public:
    // Refuses to start with an empty dialog hook. The sheet is created here, reading the
    // decimal separator from the C locale at this moment.
    explicit TFormMain(const TDialogs &dialogs);
    ~TFormMain() override;

    TDesign &Design();
    TDesignSheet &Sheet();
    // The design's values beyond the sheet, which the response window shows and edits.
    TDesignExtras &Extras();

    // The About box and the help window, created hidden after this window.
    void SetSecondaryWindows(QDialog &aboutBox, THelpWindow &formHelp);
    // Where the response and build windows' modules are: the program's own folder unless set.
    void SetModuleFolder(const QString &folder);

public slots:
    void NewClick();
    void OpenClick();
    void SaveClick();
    void SaveasClick();
    void ExitClick();
    void UndoClick();
    void CutClick();
    void CopyClick();
    void PasteClick();
    void AboutClick();
    void ShowHelpClick();
    void ResponseClick();
    void BuildSheetClick();
    void DriverLibraryClick();
    void FitSpaceClick();

protected:
    bool event(QEvent *event) override;
    // Exit, Ctrl+Q and the frame's close button all come here: a changed design is asked about.
    void closeEvent(QCloseEvent *event) override;

private:
    void ShowTitle(const QString &title);
    TResponsePrint ResponsePrint();
    TResponseWindow *NewResponseWindow();
    template<typename TWindow>
    TWindow &MadeOnFirstUse(std::unique_ptr<TWindow> &window, THelpSection helpSection,
        const std::function<std::type_identity_t<TWindow> *()> &make);
    template<typename TWindow>
    void ShowOnFirstUse(std::unique_ptr<TWindow> &window, THelpSection helpSection,
        const std::function<std::type_identity_t<TWindow> *()> &make);
    void ShowHelpAt(THelpSection section);
    THelpWindow &HelpWindow() const; // throws std::logic_error while none is attached
    void BuildMenusAndToolBar();
    void BuildGroups();
    void BuildStatusBar();
    QAction *AddCommand(
        QMenu *menu, const char *name, const char *caption, void (TFormMain::*slot)());
    void AddToolButton(
        QAction *command, const char *buttonName, const char *hint, const QIcon &icon);
    void AddToolSeparator(const char *name);
    QGroupBox *AddGroup(const char *name, const char *caption, QRect client);
    TFieldEdit *AddEdit(QGroupBox *group, TField field, int row, int x, int width);
    QComboBox *AddList(QGroupBox *group, TField field, int row, int x, int width);
    void AddLabel(QGroupBox *group, const char *name, TField field, int row, int x, int width);
    void Place(QWidget *control, QRect reference);
    TLayoutScale LayoutScale() const;
    void ApplyLayout();
    TFieldEdit *TrackedEdit() const;
    TFieldEdit *WritableEdit() const;
    template<typename Handler> void Guarded(Handler &&handler);

    const TDialogs &FDialogs;
    TDesign FDesign;
    TFileCommands FFileCommands;
    TFieldBinder FBinder;
    TFocusTracker FFocusTracker;
    QDialog *FAboutBox = nullptr;
    THelpWindow *FFormHelp = nullptr;
    TWindowModuleLoader FResponseWindowLoader;
    TWindowModuleLoader FBuildWindowLoader;
    std::unique_ptr<TResponseWindow> FFormResponse;
    std::unique_ptr<QWidget> FFormBuild;
    std::unique_ptr<QWidget> FFormDriverLibrary;
    std::unique_ptr<QWidget> FFormFit;
    // What the groups lie on, in the window's scroll area.
    QWidget *FClient = nullptr;
    // Each control's place at the reference font, in its parent.
    std::vector<std::pair<QWidget *, QRect>> FReferenceGeometry;
    QTimer FLayoutTimer;

    QToolBar *ToolBar1 = nullptr;
    QLabel *LabelStatus = nullptr;
    QGroupBox *GroupBoxSpeaker = nullptr;
    QGroupBox *GroupBoxBox = nullptr;
    QGroupBox *GroupBoxPort = nullptr;
    QGroupBox *GroupBoxOtherInfo = nullptr;
    QGroupBox *GroupBoxTotalVolume = nullptr;
    TFieldEdit *EditName = nullptr;
    TFieldEdit *EditVas = nullptr;
    TFieldEdit *EditFs = nullptr;
    TFieldEdit *EditQts = nullptr;
    QComboBox *ComboBoxSize = nullptr;
    TFieldEdit *EditSpeakerVolume = nullptr;
    QComboBox *ComboBoxElements = nullptr;
    QComboBox *ComboBoxCartype = nullptr;
    QComboBox *ComboBoxMusictype = nullptr;
    TFieldEdit *EditF3dB = nullptr;
    TFieldEdit *EditNetVolume = nullptr;
    TFieldEdit *EditThickness = nullptr;
    TFieldEdit *EditFc = nullptr;
    TFieldEdit *EditPortDiameter = nullptr;
    TFieldEdit *EditPortLength = nullptr;
    TFieldEdit *EditTotalVolume = nullptr;
    QPushButton *ButtonRecalc = nullptr;
};
