#pragma once
// How many vertices a figure may have, shared by the vertex store, the task file
// and the commands that take a count from the user.
#include <algorithm>
#include <cstdint>

inline constexpr int32_t MaxVertices = 1000;

// No caller passes more vertices than the store holds; clamping keeps the
// closing copies (n + 1, n + 2) inside it even so, and a count below zero
// (a negative N typed in) reads as an empty figure.
inline int32_t ClampedVertexCount(int32_t n) { return std::clamp<int32_t>(n, 0, MaxVertices); }
