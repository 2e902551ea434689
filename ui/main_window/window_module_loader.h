#pragma once

#include <QString>

// Finds a window's entry point in its module, loaded on first use so that start-up pays nothing
// for the libraries only that window needs (Qt Charts and Svg, Qt Print Support). The module is
// the file the build names in the folder given, which is the program's own folder unless a test
// points elsewhere. Once loaded it stays loaded: the windows it made run its code until the
// program ends.
class TWindowModuleLoader {
public:
    // window names it in messages ("the response window"); fileName is the module's file.
    TWindowModuleLoader(QString window, QString fileName);

    // An empty folder means the program's own folder, with symbolic links resolved.
    void SetFolder(QString folder);
    // The module's full path.
    QString ModulePath() const;
    // The module's function of that unmangled name. Throws std::runtime_error "Cannot open the
    // response window from <path>: <why>" when the module is missing, unfit (see
    // CheckModuleFile), refused by the dynamic loader or lacks it; a later call tries again.
    QFunctionPointer Function(const char *symbol);

private:
    QString FWindow;
    QString FFileName;
    QString FFolder;
    QString FModulePath; // of the module loaded, if any
    void *FModule = nullptr;
};
