#pragma once
// The picture's scene as an SVG document, written here rather than through a
// painter so that every platform writes the same file.
#include "platform/core/Scene.h"

#include <QByteArray>

namespace platform {

// An SVG document of the scene at the picture's size, one user unit a pixel:
// lines, circles and letters as vector shapes and text, a base image embedded
// as PNG. Always well-formed XML: a character that XML cannot carry, or that a
// viewer would show otherwise than the picture does (the control characters
// among the vertex letters), is written as the outline of what the picture
// draws for it. Empty for an empty picture.
QByteArray SceneSvg(const TScene& scene);

}  // namespace platform
