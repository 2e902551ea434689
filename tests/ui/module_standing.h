#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QString>
#include <QTemporaryDir>

#include <sys/stat.h>

// What the tests that load a window's module put at the module's name.
enum class TStanding { Nothing, File, Fifo, Folder, LinkToModule, LinkToDevice };
Q_DECLARE_METATYPE(TStanding)

// The response window's module as built.
inline QString BuiltModulePath()
{
    return QStringLiteral(VENTORA_MODULE_FOLDER "/" VENTORA_RESPONSE_MODULE);
}

inline QByteArray BuiltModule()
{
    QFile module(BuiltModulePath());
    if (!module.open(QIODevice::ReadOnly))
        qFatal("cannot read the built module");
    return module.readAll();
}

// Puts standing at path, a file of content for TStanding::File; false when that fails.
inline bool PutInPlace(TStanding standing, const QByteArray &content, const QString &path)
{
    switch (standing) {
    case TStanding::Nothing:
        return true;
    case TStanding::File: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }
    case TStanding::Fifo:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case TStanding::Folder:
        return QFileInfo(path).dir().mkdir(QFileInfo(path).fileName());
    case TStanding::LinkToModule:
        return QFile::link(BuiltModulePath(), path);
    case TStanding::LinkToDevice:
        return QFile::link(QStringLiteral("/dev/null"), path);
    }
    return false;
}

// A folder of its own holding standing at the response module's name, removed when it goes.
class TStandingModule {
public:
    TStandingModule(TStanding standing, const QByteArray &content)
        : FPath(FFolder.filePath(QStringLiteral(VENTORA_RESPONSE_MODULE))),
          FPlaced(FFolder.isValid() && PutInPlace(standing, content, FPath))
    {
    }

    bool IsPlaced() const { return FPlaced; }
    QString Folder() const { return FFolder.path(); }
    QString Path() const { return FPath; }

private:
    QTemporaryDir FFolder;
    QString FPath;
    bool FPlaced;
};
