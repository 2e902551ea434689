/*
 * Looks up a function by name in a library loaded on demand and returns it as a QFunctionPointer,
 * which must be cast to its real signature before a call. Function joins the current folder and
 * the file name, loads if that path is not the loaded one, and resolves the symbol on every call,
 * keeping no pointer. The window's name serves only the error text.
 */
#include "ui/main_window/window_module_loader.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <stdexcept>
#include <utility>

namespace {

QString ProgramFolder()
{
    const QString folder = QCoreApplication::applicationDirPath();
    // Empty when the folder does not exist, which makes the plain path the fallback.
    const QString resolved = QFileInfo(folder).canonicalFilePath();
    return resolved.isEmpty() ? folder : resolved;
}

} // namespace

TWindowModuleLoader::TWindowModuleLoader(QString window, QString fileName)
    : FWindow(std::move(window)), FFileName(std::move(fileName))
{
}

void TWindowModuleLoader::SetFolder(QString folder)
{
    FFolder = std::move(folder);
}

QString TWindowModuleLoader::ModulePath() const
{
    return (FFolder.isEmpty() ? ProgramFolder() : FFolder) + QLatin1Char('/') + FFileName;
}

QFunctionPointer TWindowModuleLoader::Function(const char *symbol)
{
    const QString path = ModulePath();
    const auto unloadable = [&](const QString &message) {
        return std::runtime_error(
            QStringLiteral("Cannot open %1 from %2: %3").arg(FWindow, path, message).toStdString());
    };
    // After SetFolder the path differs, so the next call loads again even with a module loaded.
    if (FModule.fileName() != path || !FModule.isLoaded()) {
        // The loader's own message on a missing file is about the last of the variants it
        // tried (other prefixes, hardware subfolders), not about the file asked for.
        if (!QFileInfo::exists(path))
            throw unloadable(QStringLiteral("the file does not exist"));
        FModule.setFileName(path);
        if (!FModule.load())
            throw unloadable(FModule.errorString());
    }
    const QFunctionPointer function = FModule.resolve(symbol);
    if (!function)
        throw unloadable(FModule.errorString());
    return function;
}
