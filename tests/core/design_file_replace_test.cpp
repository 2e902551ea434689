#include "sheet/design_sheet.h"
#include "tests/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace {

using enum TField;

class TUmask {
public:
    explicit TUmask(mode_t mask) : FOld(::umask(mask)) { }
    TUmask(const TUmask &) = delete;
    TUmask &operator=(const TUmask &) = delete;
    ~TUmask() { ::umask(FOld); }

private:
    mode_t FOld;
};

std::string SavedBytes(const TDesignSheet &sheet, const std::string &path)
{
    sheet.SaveDesign(path);
    return ReadBytes(path);
}

using TReplaceTest = TTemporaryFolderTest;

TEST_F(TReplaceTest, ReplacesTheFileInOneStepNotInPlace)
{
    WriteBytes(PathOf("design.txt"), "Name=old\r\n");
    // A reader that opened the old file keeps seeing all of it.
    std::ifstream reader(PathOf("design.txt"), std::ios::binary);
    TDesignSheet sheet;
    sheet.SetText(EditName, "new");
    sheet.SaveDesign(PathOf("design.txt"));

    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}), "Name=old\r\n");
    EXPECT_TRUE(ReadBytes(PathOf("design.txt")).starts_with("Name=new\r\n"));
    EXPECT_EQ(Entries(), (std::vector<std::string> { "design.txt" }));
}

TEST_F(TReplaceTest, ExistingFileKeepsItsPermissionBits)
{
    // A tight umask shows the bits come from the old file, not from the create.
    const TUmask umask(077);
    for (const mode_t mode : { 0640, 0604, 0755, 0600, 0666 }) {
        SCOPED_TRACE(mode);
        WriteBytes(PathOf("design.txt"), "Name=old\r\n");
        ASSERT_EQ(::chmod(PathOf("design.txt").c_str(), mode), 0);
        const TDesignSheet sheet;
        sheet.SaveDesign(PathOf("design.txt"));
        EXPECT_EQ(PermissionsOf(PathOf("design.txt")), mode);
    }
}

TEST_F(TReplaceTest, NewFileGetsWhatAPlainCreateWouldGive)
{
    for (const auto &[mask, mode] :
        { std::pair<mode_t, mode_t> { 022, 0644 }, { 027, 0640 }, { 077, 0600 }, { 0, 0666 } }) {
        SCOPED_TRACE(mask);
        const TUmask umask(mask);
        const std::string path = PathOf("new" + std::to_string(mask) + ".txt");
        const TDesignSheet sheet;
        sheet.SaveDesign(path);
        EXPECT_EQ(PermissionsOf(path), mode);
    }
}

struct TLinkCase {
    const char *Name;
    std::vector<std::pair<std::string, std::string>> Links; // name -> target; "@" is the folder
    std::string Saved; // the name given to the save
    std::string Replaced; // the file that gets the design
    bool ReplacedExists;
};

void PrintTo(const TLinkCase &linkCase, std::ostream *out)
{
    *out << linkCase.Name;
}

class TLinkTest : public TTemporaryFolderTest, public testing::WithParamInterface<TLinkCase> { };

TEST_P(TLinkTest, ReplacesTheFileTheLinkNamesAndKeepsTheLink)
{
    const TLinkCase &linkCase = GetParam();
    MakeFolder(PathOf("real"));
    MakeFolder(PathOf("links"));
    if (linkCase.ReplacedExists)
        WriteBytes(PathOf(linkCase.Replaced), "Name=old\r\n");
    for (auto [name, target] : linkCase.Links) {
        if (target.front() == '@')
            target.replace(0, 1, FFolder);
        MakeLink(target, PathOf(name));
    }

    TDesignSheet sheet;
    sheet.SetText(EditName, "new");
    const std::string expected = SavedBytes(sheet, PathOf("expected.txt"));
    std::filesystem::remove(PathOf("expected.txt"));
    sheet.SaveDesign(PathOf(linkCase.Saved));

    EXPECT_EQ(ReadBytes(PathOf(linkCase.Replaced)), expected);
    for (const auto &[name, target] : linkCase.Links)
        EXPECT_TRUE(std::filesystem::is_symlink(PathOf(name))) << name;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(FFolder))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
}

const TLinkCase LinkCases[] = {
    { "RelativeLinkIntoAFolder", { { "design.txt", "real/target.txt" } }, "design.txt",
        "real/target.txt", true },
    { "RelativeLinkCountsFromItsOwnFolder", { { "links/design.txt", "../real/target.txt" } },
        "links/design.txt", "real/target.txt", true },
    { "ChainOfAbsoluteAndRelativeLinks",
        { { "design.txt", "@/links/middle.txt" }, { "links/middle.txt", "../target.txt" } },
        "design.txt", "target.txt", true },
    { "DanglingLinkCreatesItsTarget", { { "design.txt", "real/new.txt" } }, "design.txt",
        "real/new.txt", false },
};

INSTANTIATE_TEST_SUITE_P(DesignFile, TLinkTest, testing::ValuesIn(LinkCases),
    [](const testing::TestParamInfo<TLinkCase> &row) { return std::string(row.param.Name); });

} // namespace
