/*
 * Shows the driver files of one folder as a searchable list and runs the actions on them.
 * ReadLibrary fills FEntries and the tree together, with each tree item holding the index of its
 * entry, so the two must be rebuilt as a pair. Filter hides items without removing them and ends
 * in SelectionChanged, which enables or disables the buttons. An action that has changed the
 * folder reads it anew and then reports under the list. The button slots run in RunGuarded with
 * ShowError as the place for errors.
 */
#include "ui/driver_library/form_driver_library.h"

#include "design/design.h"
#include "drivers/driver_checks.h"
#include "drivers/driver_design.h"
#include "drivers/driver_file.h"
#include "drivers/driver_import.h"
#include "drivers/driver_units.h"
#include "files/file_name_part.h"
#include "ui/byte_text.h"
#include "ui/dialogs.h"
#include "ui/driver_library/driver_editor.h"
#include "ui/driver_library/driver_name_dialog.h"
#include "ui/guard.h"
#include "ui/layout_pieces.h"
#include "ui/screen_fit.h"
#include "ui/wrapping_label.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstddef>

namespace {

// Also the order of the header labels. Notes must stay the last column: the width loop in
// ReadLibrary covers the columns before it, and the header stretches the last one. ColumnCount is
// their number, not a column.
enum TColumn { Maker, Model, Size, Fs, Qts, Vas, Xmax, Notes, ColumnCount };

// Column 0 of each item keeps its index into FEntries under this role.
constexpr int EntryRole = Qt::UserRole;
// In average characters: the widest a column grows to fit its texts, which elide beyond.
constexpr int WidestColumn = 40;

// Paths go through Qt's file name encoding in both directions, unlike field texts, which use
// BytesToText and TextToBytes.
QString PathText(const std::string &path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string PathBytes(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

// What the list shows of an entry: the driver's texts and checks, or the file and its problem.
QStringList RowTexts(const TDriverLibraryEntry &entry, char separator)
{
    // Starts with eight empty texts, so that columns can be set by number and an unreadable file
    // leaves the others blank.
    QStringList row;
    for (int column = 0; column < ColumnCount; ++column)
        row.append(QString());
    if (!entry.Record) {
        row[Model] = PathText(FileNamePart(entry.FileName));
        row[Notes] = "Unreadable: " + BytesToText(entry.Problem);
        return row;
    }
    const TDriverTexts texts = DriverTexts(*entry.Record, separator);
    row[Maker] = BytesToText(texts.Maker);
    // A driver without a model shows its file name instead, which the search then finds, as Filter
    // reads the text of this column.
    row[Model] = BytesToText(texts.Model.empty() ? FileNamePart(entry.FileName) : texts.Model);
    row[Size] = BytesToText(texts.Size);
    row[Fs] = BytesToText(texts.Fs);
    row[Qts] = BytesToText(texts.Qts);
    row[Vas] = BytesToText(texts.Vas);
    row[Xmax] = BytesToText(texts.Xmax);
    row[Notes] = BytesToText(JoinTexts(DriverConsistencyNotes(*entry.Record, separator), "; "));
    return row;
}

// The report's first lines, for the label under the list, which would otherwise make the window
// taller than the screen; the message says it all.
std::string FirstLinesOf(const std::string &report)
{
    constexpr int MostLines = 8;
    std::size_t end = 0;
    for (int line = 0; line < MostLines; ++line) {
        // Each search starts just after the line end found before, the first one at 0. Running out
        // of line ends means the report has at most eight lines and is returned whole.
        end = report.find('\n', line == 0 ? 0 : end + 1);
        if (end == std::string::npos)
            return report;
    }
    // Each line end from there on begins a line left out.
    const auto more =
        std::count(report.begin() + static_cast<std::ptrdiff_t>(end), report.end(), '\n');
    // For ten lines with nine line ends, end is the eighth; the eighth and ninth are counted, so
    // the text is the first eight lines and "... and 2 lines more".
    return report.substr(0, end) + "\n... and " + std::to_string(more) + " lines more";
}

// Goes from top to bottom; null when the list is empty or the search hides every row.
QTreeWidgetItem *FirstShownItem(const QTreeWidget &tree)
{
    for (int index = 0; index < tree.topLevelItemCount(); ++index)
        if (!tree.topLevelItem(index)->isHidden())
            return tree.topLevelItem(index);
    return nullptr;
}

} // namespace

// Only builds and connects the widgets; the folder is first read when the window is shown.
TFormDriverLibrary::TFormDriverLibrary(
    TDesign &design, const TDialogs &dialogs, std::string folder, std::string qspeakersDatabase)
    : FDesign(design), FDialogs(dialogs), FFolder(std::move(folder)),
      FQspeakersDatabase(std::move(qspeakersDatabase))
{
    // Comes before any signal is connected, because the handlers call the hooks without testing
    // them.
    RequireAllDialogs(dialogs);
    setObjectName("FormDriverLibrary");
    setWindowTitle("Ventora Driver Library");

    EditSearch = new QLineEdit;
    EditSearch->setObjectName("EditSearch");
    EditSearch->setPlaceholderText("Search maker, model or size");
    EditSearch->setClearButtonEnabled(true);

    LabelEmptyLibrary = new TWrappingLabel("LabelEmptyLibrary");
    LabelEmptyLibrary->ShowText(
        "The library has no drivers yet. Add current driver keeps the design's driver here; "
        "Import... takes driver files (.wdr), driver tables (.csv) and Thiele/Small parameter "
        "texts (.txt) from elsewhere.");
    // ReadLibrary shows it when the folder gives no entries.
    LabelEmptyLibrary->hide();

    TreeDrivers = new QTreeWidget;
    TreeDrivers->setObjectName("TreeDrivers");
    TreeDrivers->setRootIsDecorated(false);
    TreeDrivers->setUniformRowHeights(true);
    TreeDrivers->setHeaderLabels(
        { "Maker", "Model", "Size", "Fs (Hz)", "Qts", "Vas (liter)", "Xmax (mm)", "Checks" });
    TreeDrivers->header()->setStretchLastSection(true);

    LabelReport = new TWrappingLabel("LabelReport");

    auto *buttons = new QVBoxLayout;
    ButtonUse = AddNamedButton(*buttons, "ButtonUse", "&Use");
    ButtonAdd = AddNamedButton(*buttons, "ButtonAdd", "&Add current driver");
    ButtonEdit = AddNamedButton(*buttons, "ButtonEdit", "&Edit");
    ButtonDelete = AddNamedButton(*buttons, "ButtonDelete", "&Delete");
    ButtonImport = AddNamedButton(*buttons, "ButtonImport", "&Import...");
    ButtonImportQspeakers =
        AddNamedButton(*buttons, "ButtonImportQspeakers", "Import drivers from &qspeakers...");
    ButtonExport = AddNamedButton(*buttons, "ButtonExport", "E&xport...");
    buttons->addStretch();

    auto *listSide = new QVBoxLayout;
    listSide->addWidget(EditSearch);
    listSide->addWidget(LabelEmptyLibrary);
    listSide->addWidget(TreeDrivers, 1);
    listSide->addWidget(LabelReport);
    // Being the window's own layout, it makes the window the parent of the widgets placed in it,
    // which are deleted with it.
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(listSide, 1);
    layout->addLayout(buttons);
    resize(900, 420);

    // Filter and SelectionChanged have no guard of their own, so the connection adds it; the
    // button slots guard themselves.
    connect(EditSearch, &QLineEdit::textChanged, this,
        [this] { RunGuarded(FDialogs.ShowError, [this] { Filter(); }); });
    // Enter and item activation reach the slot directly, so they work even while the Use button is
    // disabled.
    connect(EditSearch, &QLineEdit::returnPressed, this, &TFormDriverLibrary::ButtonUseClick);
    connect(TreeDrivers, &QTreeWidget::itemActivated, this, &TFormDriverLibrary::ButtonUseClick);
    connect(TreeDrivers, &QTreeWidget::itemSelectionChanged, this,
        [this] { RunGuarded(FDialogs.ShowError, [this] { SelectionChanged(); }); });
    connect(ButtonUse, &QPushButton::clicked, this, &TFormDriverLibrary::ButtonUseClick);
    connect(ButtonAdd, &QPushButton::clicked, this, &TFormDriverLibrary::ButtonAddClick);
    connect(ButtonEdit, &QPushButton::clicked, this, &TFormDriverLibrary::ButtonEditClick);
    connect(ButtonDelete, &QPushButton::clicked, this, &TFormDriverLibrary::ButtonDeleteClick);
    connect(ButtonImport, &QPushButton::clicked, this, &TFormDriverLibrary::ButtonImportClick);
    connect(ButtonImportQspeakers, &QPushButton::clicked, this,
        &TFormDriverLibrary::ButtonImportQspeakersClick);
    connect(ButtonExport, &QPushButton::clicked, this, &TFormDriverLibrary::ButtonExportClick);
    // Down from the search goes to the list, onto the first match, as in a search box.
    auto *toList = new QShortcut(QKeySequence(Qt::Key_Down), EditSearch);
    // Down is taken only while the search has the focus. With the default window-wide context it
    // would also be taken from the list, which needs it to move between rows.
    toList->setContext(Qt::WidgetShortcut);
    connect(toList, &QShortcut::activated, this, [this] {
        RunGuarded(FDialogs.ShowError, [this] {
            // A current row that is still shown is kept; otherwise the first shown one is taken,
            // and with none shown the focus stays in the search.
            QTreeWidgetItem *target = TreeDrivers->currentItem();
            if (!target || target->isHidden())
                target = FirstShownItem(*TreeDrivers);
            if (!target)
                return;
            TreeDrivers->setCurrentItem(target);
            TreeDrivers->setFocus();
        });
    });
    // A plain QWidget, unlike a QDialog, does not close on Escape by itself.
    auto *closing = new QShortcut(QKeySequence::Cancel, this);
    connect(closing, &QShortcut::activated, this, &QWidget::close);
}

void TFormDriverLibrary::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, such as when a minimised window is
    // restored; the window then keeps the place the user gave it. The library is read again in
    // both cases, so files changed meanwhile show up.
    if (!event->spontaneous())
        KeepWithinScreen(*this);
    RunGuarded(FDialogs.ShowError, [this] {
        LabelReport->ShowText({});
        // The package may have come or gone meanwhile too.
        ButtonImportQspeakers->setVisible(QFileInfo::exists(PathText(FQspeakersDatabase)));
        ReadLibrary({});
        EditSearch->setFocus();
        // The old search still filters the list; with its text selected, the next key typed
        // replaces it.
        EditSearch->selectAll();
    });
}

// Reads the folder and rebuilds the list, selecting the row whose file name equals selectFileName;
// without a match no row is selected here. Pointers and references into FEntries from before the
// call are invalid after it, so callers keep copies of what they still need.
void TFormDriverLibrary::ReadLibrary(const std::string &selectFileName)
{
    // Emptied before FEntries is replaced, as the items hold indexes into the old entries.
    TreeDrivers->clear();
    FEntries = ReadDriverLibrary(FFolder);
    const char separator = FDesign.Sheet().DecimalSeparator();
    for (std::size_t index = 0; index < FEntries.size(); ++index) {
        const QStringList texts = RowTexts(FEntries[index], separator);
        auto *item = new QTreeWidgetItem(TreeDrivers, texts);
        // Must be set before setCurrentItem below: the selection signal runs SelectionChanged at
        // once, which finds the entry through this index.
        item->setData(0, EntryRole, QVariant::fromValue(index));
        // Any text may be elided, so each shows whole as its tooltip.
        for (int column = 0; column < ColumnCount; ++column)
            item->setToolTip(column, texts[column]);
        if (!FEntries[index].Record)
            item->setForeground(Notes, palette().brush(QPalette::Disabled, QPalette::Text));
        if (FEntries[index].FileName == selectFileName)
            TreeDrivers->setCurrentItem(item);
    }
    LabelEmptyLibrary->setVisible(FEntries.empty());
    // With an average character 7 pixels wide the limit is 280: a column that needs 350 gets 280,
    // and one that needs 90 keeps 90.
    const int widest = fontMetrics().averageCharWidth() * WidestColumn;
    for (int column = 0; column < Notes; ++column) {
        TreeDrivers->resizeColumnToContents(column);
        TreeDrivers->setColumnWidth(column, std::min(TreeDrivers->columnWidth(column), widest));
    }
    // New items start out shown, so the search text still in the edit has to be applied to them;
    // this also sets the buttons.
    Filter();
}

// Every word of the search must be in the maker, model or size, in any case.
void TFormDriverLibrary::Filter()
{
    // The search "12 acme" gives two words that may match in any order and column, so maker "Acme"
    // with model "W12" is found. An empty search gives no words, and every row stays shown.
    const QStringList words = EditSearch->text().split(' ', Qt::SkipEmptyParts);
    for (int index = 0; index < TreeDrivers->topLevelItemCount(); ++index) {
        QTreeWidgetItem *item = TreeDrivers->topLevelItem(index);
        // The spaces keep a word from matching across columns: without them "Acme" and "W12" would
        // join and match "mew".
        const QString haystack =
            item->text(Maker) + ' ' + item->text(Model) + ' ' + item->text(Size);
        bool matches = true;
        for (const QString &word : words)
            matches = matches && haystack.contains(word, Qt::CaseInsensitive);
        item->setHidden(!matches);
    }
    // A selected driver the search hides is no longer the one the buttons act on.
    SelectionChanged();
}

// Uses the stored index, not the row's position. An index outside FEntries makes at() throw
// std::out_of_range. The reference holds only until ReadLibrary next replaces the entries.
const TDriverLibraryEntry &TFormDriverLibrary::EntryOf(const QTreeWidgetItem &item) const
{
    return FEntries.at(item.data(0, EntryRole).value<std::size_t>());
}

// Hiding an item does not deselect it in Qt, so a selected row that Filter has hidden must be
// ruled out here; it counts as no selection.
const TDriverLibraryEntry *TFormDriverLibrary::SelectedEntry() const
{
    const QList<QTreeWidgetItem *> selected = TreeDrivers->selectedItems();
    if (selected.isEmpty() || selected.constFirst()->isHidden())
        return nullptr;
    return &EntryOf(*selected.constFirst());
}

// The selected driver, or the first that matches the search when none is selected.
const TDriverLibraryEntry *TFormDriverLibrary::EntryToUse() const
{
    // A selected entry is returned even when its file is unreadable, so that ButtonUseClick can
    // report the problem. The fallback below passes over unreadable files.
    if (const TDriverLibraryEntry *selected = SelectedEntry())
        return selected;
    for (int index = 0; index < TreeDrivers->topLevelItemCount(); ++index) {
        const QTreeWidgetItem *item = TreeDrivers->topLevelItem(index);
        if (!item->isHidden() && EntryOf(*item).Record)
            return &EntryOf(*item);
    }
    return nullptr;
}

// Only a file that reads may be edited, deleted or passed on.
std::optional<std::string> TFormDriverLibrary::SelectedReadableFile() const
{
    // The file name is returned as a copy, which stays valid when ReadLibrary replaces the
    // entries.
    const TDriverLibraryEntry *selected = SelectedEntry();
    if (!selected || !selected->Record)
        return std::nullopt;
    return selected->FileName;
}

void TFormDriverLibrary::SelectionChanged()
{
    // False for no selection, a hidden one or an unreadable file. Runs on each change of the
    // selection and at the end of Filter, which can change the answer without a selection signal.
    const bool readable = SelectedReadableFile().has_value();
    // Enter in the search still uses the first match: that is the search's, not the button's.
    ButtonUse->setEnabled(readable);
    ButtonEdit->setEnabled(readable);
    ButtonDelete->setEnabled(readable);
    ButtonExport->setEnabled(readable);
}

void TFormDriverLibrary::Report(const std::string &text)
{
    LabelReport->ShowText(BytesToText(text));
}

void TFormDriverLibrary::ButtonUseClick()
{
    RunGuarded(FDialogs.ShowError, [this] {
        // As Enter and item activation bypass the disabled button, both a missing entry and an
        // unreadable one can occur here.
        const TDriverLibraryEntry *entry = EntryToUse();
        if (!entry) {
            Report("No driver matches the search.");
            return;
        }
        if (!entry->Record) {
            Report(entry->Problem);
            return;
        }
        TakeDriverIntoDesign(
            DriverTexts(*entry->Record, FDesign.Sheet().DecimalSeparator()), FDesign);
        // An exception above skips this, so the window stays open when the driver could not be
        // taken.
        close();
    });
}

// Shared by Add and Edit: start is what the editor shows, record is what the typed texts are
// stored into, and fileName is the file to overwrite, or nothing for a new one. Whatever
// StoreDriverTexts leaves alone in record is written back as it came.
void TFormDriverLibrary::EditAndWrite(const QString &title, const TDriverTexts &start,
    TDriverRecord record, const std::optional<std::string> &fileName)
{
    TDriverEditor editor(title, start, this);
    FDialogs.RunModal(editor);
    // RunModal returns nothing, so the answer is read from the dialog itself; after Cancel nothing
    // is written.
    if (editor.result() != QDialog::Accepted)
        return;
    const TDriverTexts driver = editor.Driver();
    const std::string name = DriverName(driver.Maker, driver.Model);
    // Tested before any folder or file is touched; the name is also what a new file's name is made
    // from.
    if (name.empty()) {
        Report("A driver needs a maker or a model; nothing was written.");
        return;
    }
    StoreDriverTexts(driver, FDesign.Sheet().DecimalSeparator(), record);
    std::string target;
    if (fileName) {
        // An edited driver keeps its file, even when its maker or model was changed.
        target = *fileName;
    } else {
        // Done only once there is a driver to write, so a cancelled editor creates no folder, and
        // before a free name is sought in it.
        CreateDriverLibraryFolder(FFolder);
        target = FreeDriverFileName(FFolder, name);
    }
    WriteDriverFile(record, target);
    // Comes after the write, so the list is built from what is now on disk, and the target is
    // passed to select its row.
    ReadLibrary(target);
    Report(name + " is saved as " + FileNamePart(target) + ".");
}

void TFormDriverLibrary::ButtonAddClick()
{
    RunGuarded(FDialogs.ShowError, [this] {
        // With an empty record and no file name, only the editor's texts are stored, and the
        // driver gets a file of its own.
        EditAndWrite("Add current driver", DriverTextsOfDesign(FDesign), TDriverRecord(), {});
    });
}

void TFormDriverLibrary::ButtonEditClick()
{
    RunGuarded(FDialogs.ShowError, [this] {
        const std::optional<std::string> fileName = SelectedReadableFile();
        if (!fileName)
            return;
        // Read again: what is written back is the file as it is now, with the user's changes.
        TDriverRecord record = ReadDriverFile(*fileName);
        const TDriverTexts start = DriverTexts(record, FDesign.Sheet().DecimalSeparator());
        // The record is moved away here, so start had to be made from it first.
        EditAndWrite("Edit driver", start, std::move(record), fileName);
    });
}

void TFormDriverLibrary::ButtonDeleteClick()
{
    RunGuarded(FDialogs.ShowError, [this] {
        // The copy is needed below, where the report names the file after ReadLibrary has dropped
        // its entry.
        const std::optional<std::string> fileName = SelectedReadableFile();
        if (!fileName)
            return;
        // Only to the trash, from where the user can take it back; where there is none, it stays.
        if (QFile::moveToTrash(PathText(*fileName))) {
            ReadLibrary({});
            Report(FileNamePart(*fileName) + " is in the trash.");
        } else {
            Report(FileNamePart(*fileName) + " stays: it cannot be moved to a trash here.");
        }
    });
}

void TFormDriverLibrary::ReportImport(const std::vector<TDriverImport> &imports)
{
    // The last import with a target gets selected: targets "a.wdr", "" and "c.wdr" select "c.wdr".
    // When none has a target this stays empty.
    std::string lastTaken;
    for (const TDriverImport &import : imports)
        if (!import.Target.empty())
            lastTaken = import.Target;
    ReadLibrary(lastTaken);
    const std::string report = ImportReport(imports);
    Report(FirstLinesOf(report));
    // The box comes last, so the list and the label behind it already show the result while it is
    // open.
    FDialogs.ShowReport(this, "Import", BytesToText(report));
}

void TFormDriverLibrary::ButtonImportClick()
{
    RunGuarded(FDialogs.ShowError, [this] {
        std::vector<std::string> sources;
        for (const QString &source : FDialogs.ChooseDriverFiles(this))
            sources.push_back(PathBytes(source));
        // An empty list is how the file dialog says that the user cancelled; no import is run and
        // the last report stays.
        if (sources.empty())
            return;
        const auto askDuplicate = [this](const std::string &name, const std::string &fileName) {
            return FDialogs.ReplaceOrKeepBoth(this, BytesToText(name), PathText(fileName));
        };
        // Cancelling the dialog answers nothing. Name() is read while the dialog, a local object,
        // still exists.
        const auto askName = [this](const std::string &fileName) -> std::optional<TDriverName> {
            TDriverNameDialog dialog(PathText(FileNamePart(fileName)), this);
            FDialogs.RunModal(dialog);
            if (dialog.result() != QDialog::Accepted)
                return std::nullopt;
            return dialog.Name();
        };
        // The import calls the two lambdas back while it runs, so their questions appear before
        // any report.
        ReportImport(ImportDriverSources(sources, FFolder, askDuplicate, askName));
    });
}

void TFormDriverLibrary::ButtonImportQspeakersClick()
{
    RunGuarded(FDialogs.ShowError, [this] {
        const auto askDuplicate = [this](const std::string &name, const std::string &fileName) {
            return FDialogs.ReplaceOrKeepBoth(this, BytesToText(name), PathText(fileName));
        };
        // Takes the same way as Import from here on, but with a fixed source and no question for a
        // driver's name.
        ReportImport(ImportQspeakersDrivers(FQspeakersDatabase, FFolder, askDuplicate));
    });
}

void TFormDriverLibrary::ButtonExportClick()
{
    RunGuarded(FDialogs.ShowError, [this] {
        const std::optional<std::string> source = SelectedReadableFile();
        if (!source)
            return;
        // Proposes the file's name without the library folder; an empty answer means the user
        // cancelled, and nothing is copied.
        const std::optional<QString> target =
            FDialogs.ChooseDriverExportFile(this, PathText(FileNamePart(*source)));
        if (!target)
            return;
        CopyDriverFile(*source, PathBytes(*target));
        Report(FileNamePart(*source) + " is written to " + PathBytes(*target) + ".");
    });
}
