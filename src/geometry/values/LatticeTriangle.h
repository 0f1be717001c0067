#pragma once
// The triangle as the triangle page types it: three whole-number points. Plain
// values, shared by the rules, the working and the drawing.
#include <cstdint>

// A lattice point as the triangle page types it.
struct TLatticePoint {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const TLatticePoint&, const TLatticePoint&) = default;
};

// A, B, C in input order.
struct TLatticeTriangle {
    TLatticePoint A;
    TLatticePoint B;
    TLatticePoint C;
};
