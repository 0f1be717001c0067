/*
 * Converts between world coordinates and surface pixels with one linear map per axis, with y
 * flipped so that larger y lies higher. The pixel mapping rounds in extended precision and clamps
 * to 32 bits, while the exact mapping gives NaN for a zero span.
 */
#include "geometry/drawing/WorldMapping.h"

#include "platform/core/FloatMath.h"

#include <limits>

using platform::Extended;

namespace {

// Saturates instead of wrapping: a rounded 3e9 becomes 2147483647.
int32_t ClampToInt32(int64_t value)
{
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value < lo ? lo : value > hi ? hi : value);
}

}  // namespace

int32_t WorldToPixelX(Extended x, const TWorldWindow& window, int32_t width)
{
    // With XMin 0, XMax 10 and width 500, x = 2.5 gives 0.25 * 500 = 125.
    const Extended value =
        platform::Div(x - window.XMin, Extended(window.XMax) - window.XMin) * Extended(width);
    return ClampToInt32(platform::RoundToInt64(value));
}

int32_t WorldToPixelY(Extended y, const TWorldWindow& window, int32_t height)
{
    // Row 0 is the top: with YMin 0, YMax 10 and height 400, y = 10 maps to 0 and y = 0 maps to
    // 400.
    const Extended value =
        Extended(height) -
        platform::Div(y - window.YMin, Extended(window.YMax) - window.YMin) * Extended(height);
    return ClampToInt32(platform::RoundToInt64(value));
}

double WorldToExactX(Extended x, const TWorldWindow& window, int32_t width)
{
    const Extended span = Extended(window.XMax) - window.XMin;
    if (span == 0) return std::numeric_limits<double>::quiet_NaN();
    return double((x - window.XMin) / span * Extended(width));
}

double WorldToExactY(Extended y, const TWorldWindow& window, int32_t height)
{
    const Extended span = Extended(window.YMax) - window.YMin;
    if (span == 0) return std::numeric_limits<double>::quiet_NaN();
    return double(Extended(height) - (y - window.YMin) / span * Extended(height));
}

double PixelToWorldX(int32_t x, const TWorldWindow& window, int32_t width)
{
    // The span times the pixel is divided by width: pixel 250 of 500 in the window 0..10 gives 5.
    const Extended value =
        platform::Div((Extended(window.XMax) - window.XMin) * Extended(x), Extended(width)) + window.XMin;
    return platform::ToDouble(value);
}

double PixelToWorldY(int32_t y, const TWorldWindow& window, int32_t height)
{
    const Extended value =
        platform::Div((Extended(window.YMax) - window.YMin) * (Extended(height) - Extended(y)), Extended(height)) +
        window.YMin;
    return platform::ToDouble(value);
}

TWorldWindow FitWorldWindow(std::span<const TVertex> figure)
{
    using platform::Extended;
    // One low and one high serve both axes.
    double low = 2147483647.0;
    for (const TVertex& v : figure)
        if (v.X < low) low = v.X;
    for (const TVertex& v : figure)
        if (v.Y < low) low = v.Y;
    double high = -2147483647.0;
    for (const TVertex& v : figure)
        if (v.X > high) high = v.X;
    for (const TVertex& v : figure)
        if (v.Y > high) high = v.Y;
    TWorldWindow window;
    window.XMin = platform::ToDouble(Extended(low) - 1);
    // Copying the X range to Y keeps the window square: vertices (0,3) and (4,5) give -1..6 on
    // both axes.
    window.YMin = window.XMin;
    window.XMax = platform::ToDouble(Extended(high) + 1);
    window.YMax = window.XMax;
    return window;
}
