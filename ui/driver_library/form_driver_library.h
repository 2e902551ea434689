#pragma once

#include "drivers/driver_library.h"
#include "drivers/qspeakers_database.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TDesign;
class TWrappingLabel;
struct TDialogs;
struct TDriverTexts;

// The user's driver library: the drivers in the library folder, filtered as the user types in
// the search field, each with what its values contradict; a file that does not read is listed
// with the reason and is never changed; an empty library says how to fill it. Using a driver fills
// the design, the sheet and the response window's driver panel, and closes the window.
class TFormDriverLibrary : public QWidget {
    Q_OBJECT

public:
    // folder: where the library is, or will be made when a driver is first added to it;
    // qspeakersDatabase: the qspeakers driver database, offered to import when it is there.
    TFormDriverLibrary(TDesign &design, const TDialogs &dialogs, std::string folder,
        std::string qspeakersDatabase = std::string(QspeakersDatabaseFile));

protected:
    // Each showing reads the folder again: files may have come or gone meanwhile.
    void showEvent(QShowEvent *event) override;

private:
    void ReadLibrary(const std::string &selectFileName);
    void Filter();
    void SelectionChanged();
    const TDriverLibraryEntry *SelectedEntry() const;
    std::optional<std::string> SelectedReadableFile() const;
    const TDriverLibraryEntry *EntryToUse() const;
    const TDriverLibraryEntry &EntryOf(const QTreeWidgetItem &item) const;
    void Report(const std::string &text);
    // Lists the library with the last driver taken selected, and says what the import did.
    void ReportImport(const std::vector<TDriverImport> &imports);
    // Writes the record from the editor's texts to fileName and shows the library with it.
    void EditAndWrite(const QString &title, const TDriverTexts &start, TDriverRecord record,
        const std::optional<std::string> &fileName);

    void ButtonUseClick();
    void ButtonAddClick();
    void ButtonEditClick();
    void ButtonDeleteClick();
    void ButtonImportClick();
    void ButtonImportQspeakersClick();
    void ButtonExportClick();

    TDesign &FDesign;
    const TDialogs &FDialogs;
    const std::string FFolder;
    const std::string FQspeakersDatabase;
    std::vector<TDriverLibraryEntry> FEntries;

    QLineEdit *EditSearch;
    TWrappingLabel *LabelEmptyLibrary;
    QTreeWidget *TreeDrivers;
    TWrappingLabel *LabelReport;
    QPushButton *ButtonUse;
    QPushButton *ButtonAdd;
    QPushButton *ButtonEdit;
    QPushButton *ButtonDelete;
    QPushButton *ButtonImport;
    QPushButton *ButtonImportQspeakers;
    QPushButton *ButtonExport;
};
