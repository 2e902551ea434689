#pragma once

#include <array>
#include <string_view>

// The keys of a driver file's [Driver] section that Ventora reads, all in SI units.
namespace DriverKey {
inline constexpr std::string_view Brand = "Brand";
inline constexpr std::string_view Model = "Model";
inline constexpr std::string_view Fs = "Fs"; // Hz
inline constexpr std::string_view Qts = "Qts";
inline constexpr std::string_view Qes = "Qes";
inline constexpr std::string_view Qms = "Qms";
inline constexpr std::string_view Vas = "Vas"; // m³
inline constexpr std::string_view Sd = "Sd"; // m²
inline constexpr std::string_view Re = "Re"; // Ω
inline constexpr std::string_view Xmax = "Xmax"; // m, one-way
inline constexpr std::string_view Pe = "Pe"; // W
inline constexpr std::string_view Cms = "Cms"; // m/N
inline constexpr std::string_view Mms = "Mms"; // kg
inline constexpr std::string_view Bl = "BL"; // T·m, the motor's force factor
inline constexpr std::string_view Le = "Le"; // H, the voice coil's inductance
inline constexpr std::string_view Dd = "Dd"; // m, effective cone diameter
inline constexpr std::string_view DVol = "DVol"; // m³, the driver's displacement
inline constexpr std::string_view Depth = "Depth"; // m
inline constexpr std::string_view Outer = "Outer"; // m, frame diameter
} // namespace DriverKey

// The keys whose values must read as numbers for the file to read at all.
inline constexpr std::array<std::string_view, 17> DriverNumberKeys { DriverKey::Fs, DriverKey::Qts,
    DriverKey::Qes, DriverKey::Qms, DriverKey::Vas, DriverKey::Sd, DriverKey::Re, DriverKey::Xmax,
    DriverKey::Pe, DriverKey::Cms, DriverKey::Mms, DriverKey::Bl, DriverKey::Le, DriverKey::Dd,
    DriverKey::DVol, DriverKey::Depth, DriverKey::Outer };
