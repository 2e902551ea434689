#include "design/design.h"
#include "design/design_extra_keys.h"
#include "design/design_file.h"
#include "fuzz/fuzz_folder.h"
#include "sheet/design_sheet.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A design opened, changed, saved and opened again, through the program's own Open and Save.
// The first byte chooses the value to change (a field or an extra), the second how many of the
// bytes after it are the new text (a list takes the item that text's length picks); the rest is
// the file that is opened. What opens again is the design as changed, each text cut where the
// file cuts it, and saving that gives the same bytes once more.

namespace {

constexpr std::string_view Unwritable { "\r\n\0", 3 };

std::string Cut(const std::string &text)
{
    return text.substr(0, text.find_first_of(Unwritable));
}

// The sixteen texts, then every extra value, in the order of DesignExtraKeys.
std::vector<std::string> TextsOf(const TDesign &design)
{
    std::vector<std::string> texts;
    for (const TFieldInfo &info : SheetFields())
        texts.push_back(design.Sheet().Text(info.Field));
    for (std::string_view key : DesignExtraKeys())
        texts.push_back(design.Extras().Text(key));
    return texts;
}

void Change(TDesign &design, std::size_t which, const std::string &text)
{
    const std::span<const TFieldInfo> fields = SheetFields();
    const std::span<const std::string_view> keys = DesignExtraKeys();
    which %= fields.size() + keys.size();
    if (which >= fields.size()) {
        design.Extras().SetText(keys[which - fields.size()], text);
        return;
    }
    const TField field = fields[which].Field;
    if (IsList(field))
        design.Sheet().SelectIndex(field, static_cast<int>(text.size() % ListItems(field).size()));
    else
        design.Sheet().SetText(field, text);
}

[[noreturn]] void Fail(const char *what, const std::string &bytes)
{
    std::fprintf(stderr, "%s; saved:\n%s\n", what, bytes.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::size_t which = data[0];
    const std::size_t textSize = std::min<std::size_t>(data[1], size - 2);
    const std::string text(bytes.substr(2, textSize));

    static const TFuzzFolder folder;
    const std::string input = folder.PathOf("input.txt");
    const std::string saved = folder.PathOf("saved.txt");
    const std::string again = folder.PathOf("again.txt");
    WriteBytes(input, bytes.substr(2 + textSize));

    // Any file that reads opens: the reader refuses only files it cannot read.
    TDesign design;
    LoadDesignFile(design, input);
    Change(design, which, text);
    std::vector<std::string> expected = TextsOf(design);
    for (std::string &value : expected)
        value = Cut(value);
    SaveDesignFile(design, saved);
    const std::string savedBytes = ReadBytes(saved);

    // Opened over the design that was open before, as Open does.
    TDesign reopened;
    LoadDesignFile(reopened, input);
    LoadDesignFile(reopened, saved);
    if (TextsOf(reopened) != expected)
        Fail("what was saved opens as another design", savedBytes);
    SaveDesignFile(reopened, again);
    if (ReadBytes(again) != savedBytes)
        Fail("saving what was opened again writes other bytes", savedBytes);
    return 0;
}
