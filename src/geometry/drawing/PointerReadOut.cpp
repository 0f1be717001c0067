/*
 * Formats a read-out coordinate with a rounding step of 1 or 0.01.
 */
#include "geometry/drawing/PointerReadOut.h"

#include "platform/core/NumberFormat.h"

std::string ReadOutNumber(double value, bool whole) { return platform::FormatRoundedOrWhole(value, whole ? 1.0 : 0.01); }
