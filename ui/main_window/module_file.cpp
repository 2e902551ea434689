/*
 * Decides from a file's own bytes whether the dynamic loader should be given it as a module, and
 * says in a TModuleError why not. OpenModuleFile opens the path and hands the descriptor to
 * CheckModuleFile, which goes from the file's type to its ELF identification, header, program
 * headers and segment extents. The order matters: each step relies on what the one before has
 * established. Every read and status query uses the one descriptor, so the answer is about the
 * opened file and not about whatever the path names later.
 */
#include "ui/main_window/module_file.h"

#include "files/file_descriptor.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>
#include <type_traits>
#include <vector>

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Headers are read straight into these structures, so their layout has to be the one for this
// program's own pointer size; CheckIdentity refuses the other class before any field past the
// identification bytes is used.
constexpr bool Is64Bit = sizeof(void *) == 8;
using THeader = std::conditional_t<Is64Bit, Elf64_Ehdr, Elf32_Ehdr>;
using TProgramHeader = std::conditional_t<Is64Bit, Elf64_Phdr, Elf32_Phdr>;

constexpr unsigned char OwnClass = Is64Bit ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char OwnByteOrder =
    std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;

} // namespace

// The program's own ELF header, which the linker places at the start of its first segment: the
// processor a module must be built for is the one this program was built for.
extern "C" const THeader __ehdr_start __attribute__((visibility("hidden")));

namespace {

std::string MachineName(unsigned machine)
{
    switch (machine) {
    case EM_386:
        return "x86 (32-bit)";
    case EM_X86_64:
        return "x86-64";
    case EM_ARM:
        return "ARM (32-bit)";
    case EM_AARCH64:
        return "ARM64";
    case EM_RISCV:
        return "RISC-V";
    case EM_PPC64:
        return "POWER (64-bit)";
    case EM_S390:
        return "IBM Z";
    case EM_MIPS:
        return "MIPS";
    default:
        return "processor number " + std::to_string(machine);
    }
}

// Builds, for size 1000 and needed 1016, "the file is cut short: it has 1000 bytes of the 1016 its
// program headers take"; what must therefore end in a verb that completes the sentence.
std::string CutShort(std::uint64_t size, std::uint64_t needed, const char *what)
{
    return "the file is cut short: it has " + std::to_string(size) + " bytes of the " +
        std::to_string(needed) + " " + what;
}

std::string SystemMessage(int error)
{
    return std::generic_category().message(error);
}

// Reads up to length bytes at offset, fewer only where the file ends.
std::size_t ReadAt(int descriptor, void *buffer, std::size_t length, std::uint64_t offset)
{
    // One pread may return less than was asked, so the loop goes on from done until the buffer is
    // full or a count of 0 marks the file's end. The offset is passed explicitly, which leaves the
    // descriptor's own position unmoved.
    std::size_t done = 0;
    while (done < length) {
        const ssize_t count = RetryOnInterrupt([&] {
            return ::pread(descriptor, static_cast<char *>(buffer) + done, length - done,
                static_cast<off_t>(offset + done));
        });
        if (count < 0)
            throw TModuleError("the file cannot be read: " + SystemMessage(errno));
        if (count == 0)
            break;
        done += static_cast<std::size_t>(count);
    }
    return done;
}

void CheckFileType(const struct stat &status)
{
    if (S_ISREG(status.st_mode))
        return;
    const char *type = S_ISDIR(status.st_mode) ? "a folder"
        : S_ISFIFO(status.st_mode)             ? "a FIFO"
        : S_ISSOCK(status.st_mode)             ? "a socket"
                                               : "a device";
    throw TModuleError(std::string("it is ") + type + ", not a module file");
}

// Here length is how many bytes the file really supplied. A 3-byte file is reported as having no
// ELF header, while one with the magic but only 10 bytes is reported as cut short.
void CheckIdentity(const unsigned char (&ident)[EI_NIDENT], std::size_t length)
{
    if (length == 0)
        throw TModuleError("the file is empty");
    if (length < SELFMAG || std::memcmp(ident, ELFMAG, SELFMAG) != 0)
        throw TModuleError("it is not a shared library: it has no ELF header");
    if (length < EI_NIDENT)
        throw TModuleError(CutShort(length, sizeof(THeader), "its ELF header takes"));
    if (ident[EI_CLASS] != OwnClass)
        throw TModuleError(std::string("it is a ") + (ident[EI_CLASS] == ELFCLASS32 ? "32" : "64") +
            "-bit module, and this program is " + (Is64Bit ? "64" : "32") + "-bit");
    if (ident[EI_DATA] != OwnByteOrder)
        throw TModuleError(std::string("it is a ") +
            (ident[EI_DATA] == ELFDATA2MSB ? "big" : "little") +
            "-endian module, and this program is " +
            (OwnByteOrder == ELFDATA2MSB ? "big" : "little") + "-endian");
}

void CheckHeader(const THeader &header)
{
    if (header.e_type != ET_DYN) {
        const char *type = header.e_type == ET_REL ? "an object file"
            : header.e_type == ET_EXEC             ? "a program"
            : header.e_type == ET_CORE             ? "a core dump"
                                                   : "of an unknown ELF type";
        throw TModuleError(std::string("it is ") + type + ", not a shared library");
    }
    // The fields can be compared as they stand, because CheckIdentity has already refused a header
    // in the other byte order.
    if (header.e_machine != __ehdr_start.e_machine)
        throw TModuleError("it is built for " + MachineName(header.e_machine) +
            " processors, and this program runs on " + MachineName(__ehdr_start.e_machine));
    // An extended count (PN_XNUM) is for core dumps, never for a module.
    if (header.e_phentsize != sizeof(TProgramHeader) || header.e_phnum == 0 ||
        header.e_phnum == PN_XNUM)
        throw TModuleError("its ELF header is damaged: " + std::to_string(header.e_phnum) +
            " program headers of " + std::to_string(header.e_phentsize) + " bytes");
}

// Where the last of the segments that the program headers place in the file ends.
std::uint64_t SegmentsEnd(const std::vector<TProgramHeader> &programHeaders)
{
    std::uint64_t end = 0;
    for (const TProgramHeader &segment : programHeaders) {
        // Tested before the addition, since an unsigned sum would wrap: with 64-bit headers,
        // offset 2^64 - 1 and size 2 would give an end of 1, which would seem to lie well inside
        // the file.
        if (segment.p_offset > std::numeric_limits<std::uint64_t>::max() - segment.p_filesz)
            throw TModuleError("its program headers are damaged: a segment ends past 2^64");
        end = std::max<std::uint64_t>(end, segment.p_offset + segment.p_filesz);
    }
    return end;
}

} // namespace

TModuleFile OpenModuleFile(const std::string &path)
{
    // The type is known only once the file is open, so the flags keep the opening itself harmless:
    // O_NONBLOCK stops a FIFO without a writer from blocking the program, and O_NOCTTY stops a
    // terminal from becoming its controlling one.
    TFileDescriptor file(RetryOnInterrupt(
        [&] { return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY); }));
    if (!file.IsOpen())
        throw TModuleError(errno == ENOENT ? "the file does not exist"
                                           : "the file cannot be opened: " + SystemMessage(errno));
    const TFileIdentity identity = CheckModuleFile(file.Get());
    // Ownership of the descriptor passes to the caller here, still open for loading through it.
    return { file.Release(), identity };
}

TFileIdentity CheckModuleFile(int descriptor)
{
    struct stat status { };
    if (::fstat(descriptor, &status) != 0)
        throw TModuleError("the file cannot be read: " + SystemMessage(errno));
    CheckFileType(status);
    const auto size = static_cast<std::uint64_t>(status.st_size);

    THeader header {};
    const std::size_t headerLength = ReadAt(descriptor, &header, sizeof header, 0);
    // Comes before the test for a full header, so that a short text file is told it is no shared
    // library rather than that it is cut short.
    CheckIdentity(header.e_ident, headerLength);
    if (headerLength < sizeof header)
        throw TModuleError(CutShort(size, sizeof header, "its ELF header takes"));
    CheckHeader(header);

    const std::uint64_t headersLength = std::uint64_t { header.e_phnum } * sizeof(TProgramHeader);
    if (header.e_phoff > std::numeric_limits<std::uint64_t>::max() - headersLength)
        throw TModuleError("its ELF header is damaged: its program headers end past 2^64");
    // The first test guarantees that size - e_phoff cannot wrap in the second. With size 1000,
    // e_phoff 64 and 17 headers of 56 bytes, 952 exceeds the 936 left, and the message asks for
    // 1016.
    if (header.e_phoff > size || headersLength > size - header.e_phoff)
        throw TModuleError(
            CutShort(size, header.e_phoff + headersLength, "its program headers take"));
    std::vector<TProgramHeader> programHeaders(header.e_phnum);
    // A short read is still possible after the size test, as the file may have shrunk since fstat.
    if (ReadAt(descriptor, programHeaders.data(), headersLength, header.e_phoff) < headersLength)
        throw TModuleError(
            CutShort(size, header.e_phoff + headersLength, "its program headers take"));

    const std::uint64_t segmentsEnd = SegmentsEnd(programHeaders);
    // Mapping a file does not fail when a segment runs past its end; touching a page beyond the
    // end raises SIGBUS, which would end the program where this gives a message.
    if (segmentsEnd > size)
        throw TModuleError(CutShort(size, segmentsEnd, "its segments take"));
    // Device and inode number together identify the file whatever path led to it, which lets
    // LoadModule recognise a module it already holds.
    return { status.st_dev, status.st_ino };
}
