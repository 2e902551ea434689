#pragma once

#include "sheet/design_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

// Every test gets a fresh folder of its own, removed with all it holds afterwards.
class TTemporaryFolderTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = testing::TempDir() + "ventora-files-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        FFolder = pattern;
    }

    void TearDown() override
    {
        std::error_code error;
        std::filesystem::remove_all(FFolder, error);
        EXPECT_FALSE(error) << error.message();
    }

    std::string PathOf(const std::string &name) const { return FFolder + "/" + name; }

    // The names in the folder, sorted: shows what a save left behind.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(FFolder))
            names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    }

    std::string FFolder;
};

inline void MakeFolder(const std::string &path)
{
    ASSERT_EQ(::mkdir(path.c_str(), 0777), 0) << path;
}

inline void MakeLink(const std::string &target, const std::string &link)
{
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0) << link;
}

inline void MakeFifo(const std::string &path)
{
    ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0) << path;
}

inline void WriteBytes(const std::string &path, const std::string &bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    ASSERT_TRUE(file.good()) << path;
}

inline std::string ReadBytes(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
}

// What a file action threw, or "no error" when it threw nothing.
template<typename TAction> std::string FileErrorOf(TAction &&action)
{
    try {
        action();
    } catch (const TFileError &error) {
        return error.what();
    }
    return "no error";
}

inline mode_t PermissionsOf(const std::string &path)
{
    struct stat status { };
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

// Root reads and writes whatever the permission bits say; so does nobody else.
inline bool RunningAsRoot()
{
    return ::geteuid() == 0;
}

// Gives a path other permission bits for the length of a test, so the folder can be removed.
class TModeChange {
public:
    TModeChange(std::string path, mode_t mode) : FPath(std::move(path))
    {
        struct stat status { };
        EXPECT_EQ(::stat(FPath.c_str(), &status), 0);
        FOld = status.st_mode & 07777;
        EXPECT_EQ(::chmod(FPath.c_str(), mode), 0);
    }
    ~TModeChange() { ::chmod(FPath.c_str(), FOld); }

private:
    std::string FPath;
    mode_t FOld = 0;
};

inline ino_t InodeOf(const std::string &path)
{
    struct stat status { };
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_ino;
}

// Everything a load could change: the sixteen texts, the list selections and the locks.
struct TSheetState {
    explicit TSheetState(const TDesignSheet &sheet)
    {
        for (const TFieldInfo &info : SheetFields()) {
            const auto index = static_cast<std::size_t>(info.Field);
            Texts[index] = sheet.Text(info.Field);
            Locked[index] = sheet.IsLocked(info.Field);
        }
    }
    bool operator==(const TSheetState &) const = default;

    std::array<std::string, SheetFieldCount> Texts;
    std::array<bool, SheetFieldCount> Locked {};
};

// A sheet far from its reset state: texts everywhere, other list items, some locks.
inline void FillSheet(TDesignSheet &sheet)
{
    using enum TField;
    for (const TFieldInfo &info : SheetFields())
        if (IsEdit(info.Field))
            sheet.SetText(info.Field, std::string("old ") + std::string(info.ControlName));
    sheet.SelectIndex(ComboBoxSize, 2);
    sheet.SelectIndex(ComboBoxElements, 3);
    sheet.SelectIndex(ComboBoxCartype, 3);
    sheet.SelectIndex(ComboBoxMusictype, 2);
    sheet.LockEdit(EditFc);
    sheet.LockEdit(EditNetVolume);
}

// Hears whether a sheet was written at all, even when it ends up as it was.
struct TChangeCounter : TSheetObserver {
    void FieldChanged(TField) override { ++Changes; }
    void StatusChanged() override { ++Changes; }
    int Changes = 0;
};
