#include "design/design_file.h"

#include "design/design.h"
#include "design/design_extra_keys.h"
#include "design/design_format.h"
#include "files/atomic_file_writer.h"
#include "files/regular_file_reader.h"
#include "sheet/design_sheet.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace {

// A design file is about 300 bytes; this leaves room for long names and rules out anything else.
// The writer holds to it too: an edit has no length limit, and a design Open would refuse is
// refused when saved instead, before anything is written.
constexpr std::size_t MaxDesignFileBytes = std::size_t { 1 } << 20;

// The whole file is in hand before anything is touched: a file that fails costs nothing.
std::string ReadDesignFile(const std::string &fileName)
{
    return ReadRegularFile(fileName, MaxDesignFileBytes);
}

void ReadSheet(TDesignSheet &sheet, std::span<const std::string_view> lines)
{
    sheet.ResetDesign();
    // A list takes only an exact item text; any other value leaves the reset's choice.
    for (const TFieldInfo &info : SheetFields())
        sheet.SetText(info.Field, std::string(FindDesignValue(lines, info.Caption)));
}

void ReadExtras(TDesignExtras &extras, std::span<const std::string_view> lines)
{
    for (std::string_view key : DesignExtraKeys())
        extras.SetText(key, std::string(FindDesignValue(lines, key)));
}

} // namespace

void TDesignSheet::SaveDesign(const std::string &fileName) const
{
    ReplaceFileContent(fileName, ComposeDesignFile(*this), MaxDesignFileBytes);
}

void TDesignSheet::LoadDesign(const std::string &fileName)
{
    const std::string content = ReadDesignFile(fileName);
    ReadSheet(*this, SplitDesignLines(content));
}

void SaveDesignFile(const TDesign &design, const std::string &fileName)
{
    ReplaceFileContent(fileName,
        ComposeDesignFile(design.Sheet()) + ComposeDesignExtras(design.Extras()),
        MaxDesignFileBytes);
}

void LoadDesignFile(TDesign &design, const std::string &fileName)
{
    const std::string content = ReadDesignFile(fileName);
    const std::vector<std::string_view> lines = SplitDesignLines(content);
    ReadSheet(design.Sheet(), lines);
    ReadExtras(design.Extras(), lines);
}
