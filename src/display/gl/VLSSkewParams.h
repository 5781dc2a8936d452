#pragma once

/// The length of each edge of a quad as a fraction of its full length: anything but 1 makes a trapezoid.
struct VLSSkewParams {
    float leftScale = 1;
    float rightScale = 1;
    float bottomScale = 1;
    float topScale = 1;
};
