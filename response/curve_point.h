#pragma once

// One frequency of the plotted curves.
struct TCurvePoint {
    double Frequency; // Hz
    double FreeSpaceDb;
    double InCarDb;
};
