/*
 * Builds the response window through a function looked up by name in a library loaded at run time.
 * Each MakeWindow call works the path out afresh, loads the library if that path is not the loaded
 * one, then resolves and calls the function. A missing file, a failed load and a missing function
 * all end in ThrowUnloadable, so they reach the caller as one exception type.
 */
#include "ui/main_window/response_window_loader.h"

#include "ui/response_window/response_window_factory.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>

#include <stdexcept>
#include <utility>

namespace {

QString ProgramFolder()
{
    const QString folder = QCoreApplication::applicationDirPath();
    // canonicalFilePath is empty for a path that does not exist; the unresolved folder is used
    // then.
    const QString resolved = QFileInfo(folder).canonicalFilePath();
    return resolved.isEmpty() ? folder : resolved;
}

[[noreturn]] void ThrowUnloadable(const QString &path, const QString &message)
{
    throw std::runtime_error(QStringLiteral("Cannot open the response window from %1: %2")
                                 .arg(path, message)
                                 .toStdString());
}

// The loader's own message on a missing file is about the last of the variants it tried
// (other prefixes, hardware subfolders), not about the file asked for.
void RequireExisting(const QString &path)
{
    if (!QFileInfo::exists(path))
        ThrowUnloadable(path, QStringLiteral("the file does not exist"));
}

} // namespace

TResponseWindowLoader::TResponseWindowLoader(QString folder) : FFolder(std::move(folder)) { }

void TResponseWindowLoader::SetFolder(QString folder)
{
    FFolder = std::move(folder);
}

QString TResponseWindowLoader::ModulePath() const
{
    return (FFolder.isEmpty() ? ProgramFolder() : FFolder) +
        QStringLiteral("/" VENTORA_RESPONSE_MODULE);
}

std::unique_ptr<QWidget> TResponseWindowLoader::MakeWindow(TDesignSheet &sheet,
    TDesignExtras &extras, const TDialogs &dialogs, const std::function<void()> &openDriverLibrary)
{
    const QString path = ModulePath();
    // A folder changed by SetFolder gives another path and so another load; a failed load leaves
    // isLoaded false, so the next call comes through here again.
    if (FModule.fileName() != path || !FModule.isLoaded()) {
        RequireExisting(path);
        FModule.setFileName(path);
        if (!FModule.load())
            ThrowUnloadable(path, FModule.errorString());
    }
    const auto make =
        reinterpret_cast<TMakeResponseWindow>(FModule.resolve(MakeResponseWindowSymbol));
    if (!make)
        ThrowUnloadable(path, FModule.errorString());
    return std::unique_ptr<QWidget>(make(sheet, extras, dialogs, openDriverLibrary));
}
