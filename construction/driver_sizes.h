#pragma once

// What a driver of one of the Size list's items needs of the box, in mm. The list's inch size
// is the frame's diameter; the hole in the baffle is smaller by the frame's flange.
struct TDriverSize {
    double Frame; // the list's inches × 25.4
    double Cutout; // default cut-out diameter
    double MountingDepth; // default depth behind the mounting face
};

// By the Size list's index (0 8″, 1 10″, 2 12″); any other index gives the 10″ item.
TDriverSize DriverSizeFor(int sizeIndex);
