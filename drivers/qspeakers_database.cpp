/*
 * Reads an XML database of speakers through Expat's callbacks into lists of accepted and refused
 * drivers. ParseQspeakersDatabase feeds the text to the parser; StartElement checks the root and
 * hands each speaker directly below it to ReadSpeaker, which builds a record from the attributes.
 * The callbacks share one TReading, reached through Expat's user data pointer. A bad value refuses
 * its own driver, while a wrong root or malformed XML ends the whole read with an error.
 */
#include "drivers/qspeakers_database.h"

#include "drivers/driver_file.h"
#include "drivers/driver_keys.h"
#include "drivers/driver_units.h"
#include "drivers/imported_value.h"
#include "files/regular_file_reader.h"
#include "sheet/errors.h"
#include "sheet/plain_text.h"

#include <expat.h>

#include <array>
#include <climits>
#include <cstring>
#include <memory>
#include <optional>

// Expat rather than a reader of our own: a small, well-tried C library of Debian's that checks
// the whole document is well-formed, decodes its entities and character references and bounds
// what entity expansion may cost, none of which a reader of the subset should have to redo.

namespace {

using namespace DriverKey;

struct TAttribute {
    std::string_view Name;
    std::string_view Key;
    std::string_view Unit; // the database's, unless the value names its own
};

// Names are matched exactly, case included, and an attribute without a row here is passed over,
// apart from the vendor and model that ReadSpeaker takes itself.
constexpr std::array<TAttribute, 14> Attributes { {
    { "fs", Fs, "Hz" },
    { "qts", Qts, "" },
    { "qes", Qes, "" },
    { "qms", Qms, "" },
    { "vas", Vas, "l" },
    { "sd", Sd, "m^2" },
    { "re", Re, "ohm" },
    { "le", Le, "mH" },
    { "bl", Bl, "T.m" },
    { "mms", Mms, "g" },
    { "cms", Cms, "mm/N" },
    { "xmax", Xmax, "mm" },
    { "pe", Pe, "W" },
    { "dia", Outer, "m" },
} };

constexpr std::string_view Provenance =
    "Imported from the qspeakers driver database (GPL-3.0-or-later), ";

// Lives in ParseQspeakersDatabase for the length of one parse, and owns neither the name nor the
// parser. Depth is 1 inside the root and 2 inside its children. Failure holds the reason when the
// callbacks, not Expat, ended the parse.
struct TReading {
    const std::string &FileName;
    XML_Parser Parser;
    TQspeakersDrivers Result;
    int Depth = 0;
    bool RootIsSpeakers = false;
    std::optional<std::string> Failure;
};

std::size_t CurrentLine(XML_Parser parser)
{
    return static_cast<std::size_t>(XML_GetCurrentLineNumber(parser));
}

const TAttribute *AttributeNamed(std::string_view name)
{
    for (const TAttribute &attribute : Attributes)
        if (attribute.Name == name)
            return &attribute;
    return nullptr;
}

// value, perhaps with a unit after a blank, in SI; nothing for 0, which means not known.
std::optional<double> ReadValue(const TAttribute &attribute, std::string_view value)
{
    value = TrimBlanks(value);
    const std::size_t blank = value.find_first_of(" \t");
    const std::string_view number = value.substr(0, blank);
    // A dia of "6.5 in" gives 6.5 × 0.0254 = 0.1651 m, while "0.165" is taken in the row's own
    // metres. The substr must stay behind the npos test, as it throws for a start past the end.
    const std::string_view unit =
        blank == std::string_view::npos ? attribute.Unit : TrimBlanks(value.substr(blank));
    try {
        // Zero has to be caught before ImportedSiValue, which refuses it as not above zero. An
        // unreadable number therefore fails here first, and the key is added to its message just
        // as ImportedSiValue would do.
        if (ParseDriverNumber(number) == 0)
            return std::nullopt;
    } catch (const TConvertError &error) {
        throw TConvertError(std::string(attribute.Key) + ": " + error.what());
    }
    return ImportedSiValue(attribute.Key, number, unit);
}

void ReadSpeaker(TReading &reading, const XML_Char **attributes)
{
    const std::size_t line = CurrentLine(reading.Parser);
    TDriverRecord record = RecordWithComment(
        std::string(Provenance) + reading.FileName + ", line " + std::to_string(line));
    // Holds the first problem alone. Later number attributes are then skipped, but vendor and
    // model are still read, so a refused driver is named whatever the order of its attributes.
    std::string problem;
    // Expat passes names and values by turns in one array closed by a null pointer, hence the step
    // of 2. The strings last no longer than the callback; the record keeps copies.
    for (const XML_Char **pair = attributes; pair[0] != nullptr; pair += 2) {
        const std::string_view name = pair[0], value = pair[1];
        if (name == "vendor")
            record.SetValue(Brand, TrimBlanks(value));
        else if (name == "model")
            record.SetValue(Model, TrimBlanks(value));
        else if (const TAttribute *attribute = AttributeNamed(name); attribute && problem.empty()) {
            try {
                if (const std::optional<double> si = ReadValue(*attribute, value))
                    record.SetNumber(attribute->Key, *si);
            } catch (const TConvertError &error) {
                problem = error.what();
            }
        }
    }
    const std::string driverName = DriverName(record);
    const std::string source =
        (driverName.empty() ? "A speaker" : driverName) + ", line " + std::to_string(line);
    // A problem with a value is reported ahead of a missing name.
    if (problem.empty() && driverName.empty())
        problem = "a driver needs a vendor or a model";
    if (!problem.empty())
        reading.Result.Refused.push_back({ source, {}, problem, false });
    else
        reading.Result.Drivers.push_back({ source, std::move(record) });
}

void Fail(TReading &reading, std::string why)
{
    // XML_FALSE makes the stop final: XML_Parse returns an error and the feeding loop ends.
    // Failure tells this stop apart from a fault in the XML itself.
    reading.Failure = std::move(why);
    XML_StopParser(reading.Parser, XML_FALSE);
}

void XMLCALL StartElement(void *data, const XML_Char *name, const XML_Char **attributes)
{
    TReading &reading = *static_cast<TReading *>(data);
    // Expat is C: nothing may be thrown through it.
    try {
        ++reading.Depth;
        // Depth has been raised already, so the root is 1. A speaker element nested deeper than 2
        // is passed over.
        if (reading.Depth == 1)
            reading.RootIsSpeakers = std::strcmp(name, "speakers") == 0;
        if (reading.Depth == 1 && !reading.RootIsSpeakers)
            Fail(reading, reading.FileName + ": no <speakers> driver database");
        else if (reading.Depth == 2 && std::strcmp(name, "speaker") == 0)
            ReadSpeaker(reading, attributes);
    } catch (const std::exception &error) {
        Fail(reading, error.what());
    }
}

void XMLCALL EndElement(void *data, const XML_Char *)
{
    // Expat reports an end for an empty element such as <speaker/> too, so the count stays
    // balanced.
    --static_cast<TReading *>(data)->Depth;
}

struct TParserDeleter {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

} // namespace

TQspeakersDrivers ParseQspeakersDatabase(std::string_view content, const std::string &fileName)
{
    // With no encoding named, Expat goes by the document's own. The pointer frees the parser on
    // the throwing paths as well.
    const std::unique_ptr<XML_ParserStruct, TParserDeleter> parser(XML_ParserCreate(nullptr));
    if (!parser)
        throw std::bad_alloc();
    TReading reading { fileName, parser.get(), {}, 0, false, std::nullopt };
    // The handlers write through this address, so reading must stay in place until the last
    // XML_Parse has returned.
    XML_SetUserData(parser.get(), &reading);
    XML_SetElementHandler(parser.get(), StartElement, EndElement);
    bool parsed = true;
    // Expat takes an int's worth of bytes at a time.
    constexpr std::size_t Chunk = INT_MAX / 2;
    // The body runs at least once, so empty content still gets a final call, in which Expat
    // reports that there is no root element. The prefix is removed before the call so that
    // content.empty() marks the last chunk.
    do {
        const std::string_view chunk = content.substr(0, Chunk);
        content.remove_prefix(chunk.size());
        parsed = XML_Parse(parser.get(), chunk.data(), static_cast<int>(chunk.size()),
                     content.empty() ? XML_TRUE : XML_FALSE) == XML_STATUS_OK;
    } while (parsed && !content.empty());
    // This is tested first because Fail also makes parsed false, and Expat's own message would
    // then just say that parsing was aborted.
    if (reading.Failure)
        throw TFileError(*reading.Failure);
    // Expat counts lines from 1 while FileLineError takes an index from 0, as ParseParameterText
    // passes it.
    if (!parsed)
        throw FileLineError(fileName, CurrentLine(parser.get()) - 1,
            XML_ErrorString(XML_GetErrorCode(parser.get())));
    // Result is a member, not a local variable, so it would be copied without the move.
    return std::move(reading.Result);
}

TQspeakersDrivers ReadQspeakersDatabase(const std::string &fileName)
{
    return ParseQspeakersDatabase(ReadRegularFile(fileName, MaxDriverListBytes), fileName);
}
