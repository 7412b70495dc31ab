#pragma once

#include "engine/render/Image.h"

namespace vellora::QRCode {

constexpr int PixelsPerModule = 20;

/// Black on white with the standard margin of four modules, at error-correction level Q. The picture is empty for a
/// text that no QR code can hold.
engine::Image Generate(const std::string& text);

} // namespace vellora::QRCode
