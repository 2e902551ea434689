#pragma once

// The title of the program: its application name, its main window's title and every error
// box's.
inline constexpr char ApplicationTitle[] = "Ventora";
