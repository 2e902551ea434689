// The check before a window's module is loaded, against the files that would freeze or kill the
// program in the dynamic loader, or make it say the wrong thing: each is refused with its reason,
// and a module fit to load opens.
#include "files/file_descriptor.h"
#include "tests/ui/module_standing.h"
#include "ui/main_window/module_file.h"

#include <QTest>

#include <cstring>
#include <functional>

#include <elf.h>

namespace {

// The built module with its first program header changed.
QByteArray WithFirstSegment(const std::function<void(Elf64_Phdr &)> &change)
{
    QByteArray module = BuiltModule();
    Elf64_Ehdr header;
    std::memcpy(&header, module.constData(), sizeof header);
    Elf64_Phdr segment;
    std::memcpy(&segment, module.constData() + header.e_phoff, sizeof segment);
    change(segment);
    std::memcpy(module.data() + header.e_phoff, &segment, sizeof segment);
    return module;
}

// The ELF header of a 32-bit x86 shared library, with nothing after it.
QByteArray ThirtyTwoBitHeader()
{
    Elf32_Ehdr header {};
    std::memcpy(header.e_ident, ELFMAG, SELFMAG);
    header.e_ident[EI_CLASS] = ELFCLASS32;
    header.e_ident[EI_DATA] = ELFDATA2LSB;
    header.e_ident[EI_VERSION] = EV_CURRENT;
    header.e_type = ET_DYN;
    header.e_machine = EM_386;
    header.e_version = EV_CURRENT;
    header.e_phoff = sizeof header;
    header.e_ehsize = sizeof header;
    header.e_phentsize = sizeof(Elf32_Phdr);
    header.e_phnum = 1;
    return QByteArray(reinterpret_cast<const char *>(&header), sizeof header);
}

} // namespace

class TModuleFileTest : public QObject {
    Q_OBJECT

private slots:
    void OpensOnlyAModuleFitToLoad_data();
    void OpensOnlyAModuleFitToLoad();
};

void TModuleFileTest::OpensOnlyAModuleFitToLoad_data()
{
    QTest::addColumn<TStanding>("standing");
    QTest::addColumn<QByteArray>("content"); // of a file standing there
    QTest::addColumn<QString>("reason"); // how the refusal starts; empty: it opens

    const QByteArray module = BuiltModule();
    Elf64_Ehdr header;
    std::memcpy(&header, module.constData(), sizeof header);
    const TOtherProcessor other = OtherProcessor();
    const auto headersEnd = QString::number(header.e_phoff + header.e_phnum * sizeof(Elf64_Phdr));
    const auto cutShort = [](qsizetype size) {
        return QStringLiteral("the file is cut short: it has %1 bytes of the ").arg(size);
    };

    QTest::newRow("module") << TStanding::File << module << QString();
    QTest::newRow("link to the module") << TStanding::LinkToModule << QByteArray() << QString();
    QTest::newRow("missing") << TStanding::Nothing << QByteArray() << "the file does not exist";
    QTest::newRow("empty") << TStanding::File << QByteArray() << "the file is empty";
    QTest::newRow("not ELF") << TStanding::File << QByteArray("not a shared object\n")
                             << "it is not a shared library: it has no ELF header";
    QTest::newRow("identity cut short")
        << TStanding::File << module.left(10) << cutShort(10) + "64 its ELF header takes";
    QTest::newRow("header cut short")
        << TStanding::File << module.left(40) << cutShort(40) + "64 its ELF header takes";
    QTest::newRow("program headers cut short")
        << TStanding::File << module.left(120)
        << cutShort(120) + headersEnd + " its program headers take";
    const qsizetype segmentsEnd = BuiltModuleSegmentsEnd();
    for (const qsizetype size : { segmentsEnd / 2, segmentsEnd - 1 })
        QTest::addRow("segments cut short to %lld bytes", static_cast<long long>(size))
            << TStanding::File << module.left(size)
            << cutShort(size) + QString::number(segmentsEnd) + " its segments take";
    QTest::newRow("cut after the segments")
        << TStanding::File << module.left(segmentsEnd) << QString();
    QTest::newRow("32-bit") << TStanding::File << ThirtyTwoBitHeader()
                            << "it is a 32-bit module, and this program is 64-bit";
    QTest::newRow("big-endian") << TStanding::File << BuiltModuleWithHeader([](Elf64_Ehdr &h) {
        h.e_ident[EI_DATA] = ELFDATA2MSB;
    }) << "it is a big-endian module, and this program is little-endian";
    QTest::newRow("another processor")
        << TStanding::File
        << BuiltModuleWithHeader([&](Elf64_Ehdr &h) { h.e_machine = other.Machine; })
        << other.Reason;
    QTest::newRow("object file") << TStanding::File
                                 << BuiltModuleWithHeader([](Elf64_Ehdr &h) { h.e_type = ET_REL; })
                                 << "it is an object file, not a shared library";
    QTest::newRow("no program headers")
        << TStanding::File << BuiltModuleWithHeader([](Elf64_Ehdr &h) { h.e_phnum = 0; })
        << "its ELF header is damaged: 0 program headers of 56 bytes";
    QTest::newRow("program headers past 2^64")
        << TStanding::File
        << BuiltModuleWithHeader([](Elf64_Ehdr &h) { h.e_phoff = ~Elf64_Off { 0 }; })
        << "its ELF header is damaged: its program headers end past 2^64";
    QTest::newRow("segment past 2^64")
        << TStanding::File << WithFirstSegment([](Elf64_Phdr &s) { s.p_offset = ~Elf64_Off { 0 }; })
        << "its program headers are damaged: a segment ends past 2^64";
    QTest::newRow("FIFO") << TStanding::Fifo << QByteArray() << "it is a FIFO, not a module file";
    QTest::newRow("folder") << TStanding::Folder << QByteArray()
                            << "it is a folder, not a module file";
    QTest::newRow("link to a program")
        << TStanding::LinkToProgram << QByteArray() << QString(); // the dynamic loader refuses it
    QTest::newRow("link to a device")
        << TStanding::LinkToDevice << QByteArray() << "it is a device, not a module file";
}

// A link to the module opens it, as the dynamic loader would: links are how a module is put in
// place by hand or by a package, and whoever may plant one in the program's folder may as well
// plant the file.
void TModuleFileTest::OpensOnlyAModuleFitToLoad()
{
    QFETCH(TStanding, standing);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);

    const TStandingModule module(standing, content);
    QVERIFY(module.IsPlaced());

    try {
        const TFileDescriptor file(
            OpenModuleFile(QFile::encodeName(module.Path()).toStdString()).Descriptor);
        QVERIFY(file.IsOpen());
        QVERIFY2(reason.isEmpty(), qPrintable(reason));
    } catch (const TModuleError &error) {
        const QString message = QString::fromLocal8Bit(error.what());
        QVERIFY2(!reason.isEmpty() && message.startsWith(reason), qPrintable(message));
    }
}

QTEST_MAIN(TModuleFileTest)
#include "module_file_test.moc"
