/*
 * Checks for each kind of saved file that the writer refuses exactly what the reader would refuse
 * for its size. Each row of a table pairs a save with a read, and one test drives them all: it
 * measures the file around an empty text, fills the file to the limit and reads it back, then goes
 * one byte over.
 */
#include "design/design.h"
#include "design/design_file.h"
#include "drivers/driver_file.h"
#include "drivers/driver_keys.h"
#include "sheet/design_sheet.h"
#include "sheet/errors.h"
#include "tests/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// One kind of file the program writes and reads again: a text the user types, saved, and what
// reading the file gives back of it.
struct TKind {
    const char *Name;
    // The largest whole file the reader accepts, in bytes, with everything around the text
    // counted.
    std::size_t ReadLimit;
    std::function<void(const std::string &path, const std::string &text)> Save;
    std::function<std::string(const std::string &path)> ReadBack;
};

const TKind Kinds[] = {
    { "design with its extras", std::size_t { 1 } << 20,
        [](const std::string &path, const std::string &text) {
            TDesign design;
            design.Sheet().SetText(TField::EditName, text);
            SaveDesignFile(design, path);
        },
        [](const std::string &path) {
            TDesign design;
            LoadDesignFile(design, path);
            return design.Sheet().Text(TField::EditName);
        } },
    { "driver file", MaxDriverFileBytes,
        [](const std::string &path, const std::string &text) {
            TDriverRecord record;
            record.SetValue(DriverKey::Model, text);
            WriteDriverFile(record, path);
        },
        [](const std::string &path) { return ReadDriverFile(path).Value(DriverKey::Model); } },
};

using TSavedFileLimitTest = TTemporaryFolderTest;

TEST_F(TSavedFileLimitTest, WhatCouldNotBeReadBackIsNotWritten)
{
    for (const TKind &kind : Kinds) {
        SCOPED_TRACE(kind.Name);
        kind.Save(PathOf("empty"), "");
        // The bytes the format itself takes, measured rather than assumed, so the test survives a
        // change of the layout.
        const std::size_t frame = std::filesystem::file_size(PathOf("empty"));
        std::filesystem::remove(PathOf("empty"));

        // Each 'n' takes one byte, so the file comes to exactly ReadLimit: for the design, 1048576
        // bytes.
        const std::string largest(kind.ReadLimit - frame, 'n');
        kind.Save(PathOf("largest"), largest);
        EXPECT_EQ(kind.ReadBack(PathOf("largest")), largest);
        std::filesystem::remove(PathOf("largest"));

        WriteBytes(PathOf("old"), "old\r\n");
        // Both an existing and a fresh name are tried: the refusal must neither touch the old file
        // nor create the new one.
        for (const char *name : { "old", "new" }) {
            EXPECT_EQ(FileErrorOf([&] { kind.Save(PathOf(name), largest + "n"); }),
                "Cannot create file " + PathOf(name) + ": " + std::to_string(kind.ReadLimit + 1) +
                    " bytes is more than the " + std::to_string(kind.ReadLimit) +
                    " that Open reads back");
        }
        // Compared whole, not printed: a replaced file holds a megabyte.
        EXPECT_TRUE(ReadBytes(PathOf("old")) == "old\r\n") << "the old file was replaced";
        // Also catches a partly written or temporary file left in the folder after a refusal.
        EXPECT_EQ(Entries(), (std::vector<std::string> { "old" }));
        std::filesystem::remove(PathOf("old"));
    }
}

} // namespace
