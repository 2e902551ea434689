#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <functional>

#include <elf.h>
#include <sys/stat.h>

// What the tests that load a window's module put at the module's name.
enum class TStanding {
    Nothing,
    File,
    Fifo,
    Folder,
    LinkToModule,
    LinkToBuildModule, // a module without the response window's function
    LinkToDevice,
    LinkToProgram, // the test running, a program rather than a library
};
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

// The built module with its ELF header changed.
inline QByteArray BuiltModuleWithHeader(const std::function<void(Elf64_Ehdr &)> &change)
{
    QByteArray module = BuiltModule();
    Elf64_Ehdr header;
    std::memcpy(&header, module.constData(), sizeof header);
    change(header);
    std::memcpy(module.data(), &header, sizeof header);
    return module;
}

// Where the last of the built module's segments ends; what follows (debugging information, the
// section headers) the dynamic loader never reads.
inline qsizetype BuiltModuleSegmentsEnd()
{
    const QByteArray module = BuiltModule();
    Elf64_Ehdr header;
    std::memcpy(&header, module.constData(), sizeof header);
    qsizetype end = 0;
    for (int index = 0; index < header.e_phnum; ++index) {
        Elf64_Phdr segment;
        std::memcpy(
            &segment, module.constData() + header.e_phoff + index * sizeof segment, sizeof segment);
        end = std::max(end, static_cast<qsizetype>(segment.p_offset + segment.p_filesz));
    }
    return end;
}

// A processor the built module is not for, and how the check says so.
struct TOtherProcessor {
    Elf64_Half Machine;
    QString Reason;
};

inline TOtherProcessor OtherProcessor()
{
    Elf64_Ehdr header;
    std::memcpy(&header, BuiltModule().constData(), sizeof header);
    if (header.e_machine == EM_AARCH64)
        return { EM_X86_64,
            QStringLiteral("it is built for x86-64 processors, and this program runs on ARM64") };
    return { EM_AARCH64,
        QStringLiteral("it is built for ARM64 processors, and this program runs on x86-64") };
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
    case TStanding::LinkToBuildModule:
        return QFile::link(QStringLiteral(VENTORA_MODULE_FOLDER "/" VENTORA_BUILD_MODULE), path);
    case TStanding::LinkToProgram:
        return QFile::link(QCoreApplication::applicationFilePath(), path);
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
