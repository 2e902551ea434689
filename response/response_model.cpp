#include "response/response_model.h"

#include "response/cabin_gain.h"
#include "response/port_advice.h"
#include "response/response_texts.h"
#include "response/sheet_inputs.h"
#include "response/vented_box.h"
#include "sheet/design_sheet.h"

#include <cmath>

namespace {

constexpr std::string_view Purpose = "to see the response";

std::optional<double> Marker(const TSheetNumber &number)
{
    if (number.Fault != TInputFault::None)
        return std::nullopt;
    return number.Value;
}

// The first input in sheet order that stops the curve, if any.
const TSheetNumber *FirstProblem(std::initializer_list<const TSheetNumber *> inputs)
{
    for (const TSheetNumber *input : inputs)
        if (input->Fault != TInputFault::None)
            return input;
    return nullptr;
}

} // namespace

TResponse ComputeResponse(const TDesignSheet &sheet, const TResponseSettings &settings)
{
    using enum TField;
    const char separator = sheet.DecimalSeparator();
    const TSheetNumber vas = ReadSheetNumber(sheet, EditVas);
    const TSheetNumber fs = ReadSheetNumber(sheet, EditFs);
    const TSheetNumber qts = ReadSheetNumber(sheet, EditQts);
    const TSheetNumber netVolume = ReadSheetNumber(sheet, EditNetVolume);
    const TSheetNumber fc = ReadSheetNumber(sheet, EditFc);
    const TSheetNumber target = ReadSheetNumber(sheet, EditF3dB);

    TResponse response;
    response.TargetMarker = Marker(target);
    response.FcMarker = Marker(fc);
    response.TargetText = TargetSentence(target, separator);
    response.PortText = PortAdvice(sheet);
    if (const TSheetNumber *problem = FirstProblem({ &vas, &fs, &qts, &netVolume, &fc })) {
        response.Note = ProblemSentence(*problem, Purpose);
        return response;
    }
    if (!(settings.QL > 0) || !(settings.CabinCorner > 0)) {
        response.Note = "QL and ft must be above zero to see the response";
        return response;
    }

    const TExtended vasEff = EffectiveVas(vas.Value, sheet.Text(ComboBoxElements));
    const TVentedBoxResponse box(
        { fs.Value, qts.Value, vasEff, netVolume.Value, fc.Value, settings.QL });
    const auto freeSpace = [&box](TExtended f) { return box.LevelDb(f); };
    const auto inCar = [&box, &settings](TExtended f) {
        return box.LevelDb(f) + CabinGainDb(settings.CabinCorner, f, settings.CabinGainLimit);
    };

    const TExtended span = std::log(ResponseHighHz / ResponseLowHz);
    response.Curve.reserve(ResponsePointCount);
    for (int i = 0; i < ResponsePointCount; ++i) {
        const TExtended f = i + 1 == ResponsePointCount
            ? ResponseHighHz
            : ResponseLowHz * std::exp(span * i / (ResponsePointCount - 1));
        // Doubles from here: the points go to the plot and the clipboard.
        response.Curve.push_back({ static_cast<double>(f), static_cast<double>(freeSpace(f)),
            static_cast<double>(inCar(f)) });
    }
    response.F3FreeSpace = FindF3(freeSpace, ResponseLowHz, ResponseHighHz);
    response.F3InCar = FindF3(inCar, ResponseLowHz, ResponseHighHz);
    response.F3FreeSpaceText = F3Sentence("in free space", response.F3FreeSpace, target, separator);
    response.F3InCarText = F3Sentence("in the car", response.F3InCar, target, separator);
    return response;
}
