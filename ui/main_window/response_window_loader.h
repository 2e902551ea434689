#pragma once

#include <QLibrary>
#include <QString>

#include <functional>
#include <memory>

class QWidget;
class TDesignExtras;
class TDesignSheet;
struct TDialogs;

// Opens the response window from its module, loaded on first use so that start-up pays nothing
// for Qt Charts and Svg. The module is the file the build names in the folder given, which is
// the program's own folder unless a test points elsewhere. Once loaded it stays loaded: the
// windows it made run its code until the program ends.
class TResponseWindowLoader {
public:
    // An empty folder means the program's own folder, with symbolic links resolved.
    explicit TResponseWindowLoader(QString folder = {});

    void SetFolder(QString folder);
    // The module's full path.
    QString ModulePath() const;
    // A new hidden window. Throws std::runtime_error naming the module and the loader's message
    // when the module is missing or unfit; a later call tries again.
    std::unique_ptr<QWidget> MakeWindow(TDesignSheet &sheet, TDesignExtras &extras,
        const TDialogs &dialogs, const std::function<void()> &openDriverLibrary);

private:
    QString FFolder;
    QLibrary FModule;
};
