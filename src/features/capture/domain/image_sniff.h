#pragma once

#include <QByteArrayView>
#include <optional>

// The image formats a site icon may have. Icons arrive from pages, servers
// and bookmark files whose labels (Content-Type, "data:image/png") often lie,
// so the format is told by the bytes alone.
enum class ImageFormat { Png, Ico, Gif, Jpeg, WebP, Svg };

// The format the bytes start with, or nothing when they are not one of the
// formats above (HTML error pages, empty or truncated bodies, scripts).
std::optional<ImageFormat> sniffImageFormat(QByteArrayView bytes);
