#include "sheet/design_sheet.h"

#include "files/atomic_file_writer.h"
#include "files/design_format.h"
#include "files/regular_file_reader.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace {

// A design file is about 300 bytes; this leaves room for long names and rules out anything else.
// The writer holds to it too: an edit has no length limit, and a design Open would refuse is
// refused when saved instead, before anything is written.
constexpr std::size_t MaxDesignFileBytes = std::size_t { 1 } << 20;

} // namespace

void TDesignSheet::SaveDesign(const std::string &fileName) const
{
    ReplaceFileContent(fileName, ComposeDesignFile(*this), MaxDesignFileBytes);
}

void TDesignSheet::LoadDesign(const std::string &fileName)
{
    // The whole file is in hand before the sheet is touched: a file that fails costs nothing.
    const std::string content = ReadRegularFile(fileName, MaxDesignFileBytes);
    const std::vector<std::string_view> lines = SplitDesignLines(content);
    ResetDesign();
    // A list takes only an exact item text; any other value leaves the reset's choice.
    for (const TFieldInfo &info : SheetFields())
        SetText(info.Field, std::string(FindDesignValue(lines, info.Caption)));
}
