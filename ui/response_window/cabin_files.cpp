/*
 * A measured cabin lives in the design's extras as three texts: two file names and the gain's
 * points. The opening functions ask for files and read them before they write any of the three,
 * and CabinSourceOf tells the source from which texts are empty.
 */
#include "ui/response_window/cabin_files.h"

#include "design/design_extra_keys.h"
#include "response/cabin_points.h"
#include "response/measured_curve.h"
#include "response/near_field_cabin.h"
#include "ui/dialogs.h"

#include <QFile>

#include <optional>
#include <string>

namespace {

namespace Key = DesignExtraKey;

// The file's name as bytes, as the readers and the design file take it.
std::optional<std::string> ChosenFile(QWidget *parent, const TDialogs &dialogs,
    const QString &title, const TDesignExtras &extras, std::string_view startKey)
{
    // The extras hold the name as bytes, so it is decoded for the dialog and the choice encoded
    // again.
    const std::optional<QString> chosen = dialogs.ChooseMeasurementFile(
        parent, title, QFile::decodeName(QByteArray::fromStdString(extras.Text(startKey))));
    if (!chosen)
        return std::nullopt;
    return QFile::encodeName(*chosen).toStdString();
}

void KeepCabin(TDesignExtras &extras, const std::string &fileName, const std::string &nearFieldName,
    const TMeasuredCurve &gain)
{
    extras.SetText(Key::CabinFile, fileName);
    extras.SetText(Key::CabinNearFieldFile, nearFieldName);
    extras.SetText(Key::CabinPoints, CabinPointsText(CabinCurveToKeep(gain)));
}

} // namespace

TCabinSource CabinSourceOf(const TDesignExtras &extras)
{
    // The points decide, not the names: without points the answer is CarType even if a file name
    // is kept.
    if (extras.Text(Key::CabinPoints).empty())
        return TCabinSource::CarType;
    return extras.Text(Key::CabinNearFieldFile).empty() ? TCabinSource::Measured
                                                        : TCabinSource::InCarLessNearField;
}

void OpenMeasuredCabin(QWidget *parent, const TDialogs &dialogs, TDesignExtras &extras)
{
    const std::optional<std::string> fileName =
        ChosenFile(parent, dialogs, "Open the cabin's transfer function", extras, Key::CabinFile);
    if (!fileName)
        return;
    // The empty name also clears one kept from an earlier in-car pair; left there, CabinSourceOf
    // would answer InCarLessNearField for this curve.
    KeepCabin(extras, *fileName, "", ReadMeasuredCurve(*fileName));
}

void OpenInCarAndNearFieldCabin(QWidget *parent, const TDialogs &dialogs, TDesignExtras &extras)
{
    const std::optional<std::string> inCarName =
        ChosenFile(parent, dialogs, "Open the in-car response", extras, Key::CabinFile);
    if (!inCarName)
        return;
    // Read before the second question, so a bad in-car file is refused before the near-field one
    // is asked for.
    const TMeasuredCurve inCar = ReadMeasuredCurve(*inCarName);
    const std::optional<std::string> nearFieldName = ChosenFile(
        parent, dialogs, "Open the near-field response", extras, Key::CabinNearFieldFile);
    if (!nearFieldName)
        return;
    const TMeasuredCurve gain =
        NearFieldCabin(inCar, ReadMeasuredCurve(*nearFieldName), *inCarName, *nearFieldName);
    KeepCabin(extras, *inCarName, *nearFieldName, gain);
}

void UseTheCarTypesCabin(TDesignExtras &extras)
{
    for (const std::string_view key : { Key::CabinFile, Key::CabinNearFieldFile, Key::CabinPoints })
        extras.SetText(key, "");
}
