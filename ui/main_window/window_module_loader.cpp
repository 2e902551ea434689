/*
 * Function builds the module's path on each call, loads that file unless the handle it holds came
 * from the same path, and looks the symbol up in it. A TModuleError from either step becomes one
 * message naming window and path.
 */
#include "ui/main_window/window_module_loader.h"

#include "ui/main_window/loaded_module.h"
#include "ui/main_window/module_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>
#include <utility>

namespace {

QString ProgramFolder()
{
    const QString folder = QCoreApplication::applicationDirPath();
    // Empty when the folder does not exist, hence the fallback to the unresolved name.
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
    try {
        if (FModulePath != path || !FModule) {
            FModule = LoadModule(QFile::encodeName(path).toStdString());
            // Set only once LoadModule has returned, so after a throw the next call tries again.
            FModulePath = path;
        }
        return ModuleFunction(FModule, symbol);
    } catch (const TModuleError &error) {
        throw std::runtime_error(QStringLiteral("Cannot open %1 from %2: %3")
                                     .arg(FWindow, path, QString::fromLocal8Bit(error.what()))
                                     .toStdString());
    }
}
