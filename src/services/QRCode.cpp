/*
 * Turns a text into a picture of its QR code. Generate encodes the text into a grid of modules,
 * then Draw paints each module as a square of pixels inside a light margin.
 */
#include "services/QRCode.h"

#include "framework/logging/Log.h"

#include <qrcodegen.hpp>

namespace vellora::QRCode {
namespace {

using qrcodegen::QrCode;

constexpr int QuietZone = 4;
constexpr engine::Pixel Dark{0, 0, 0};
constexpr engine::Pixel Light{255, 255, 255};

QrCode Encode(const std::string& text) {
    // The library tries the masks itself and keeps the one with the lowest penalty.
    constexpr int BestMask = -1;
    // Otherwise the library would pick a higher correction level whenever the chosen version had
    // room for it.
    constexpr bool RaiseLevelIfItFits = false;
    return QrCode::encodeSegments(qrcodegen::QrSegment::makeSegments(text.c_str()), QrCode::Ecc::QUARTILE,
                                  QrCode::MIN_VERSION, QrCode::MAX_VERSION, BestMask, RaiseLevelIfItFits);
}

engine::Image Draw(const QrCode& code) {
    // The smallest code has 21 modules, which gives (21 + 8) * 20 = 580 pixels.
    const int side = (code.getSize() + 2 * QuietZone) * PixelsPerModule;
    engine::Image image({side, side});
    for (int y = 0; y < side; ++y) {
        // A code's rows count from the top, a picture's from the bottom.
        const int row = (side - 1 - y) / PixelsPerModule - QuietZone;
        for (int x = 0; x < side; ++x) {
            // Pixels 0 to 79 give columns -4 to -1. The library reports modules outside the code
            // as light, and that paints the margin without a case of its own.
            image.At(x, y) = code.getModule(x / PixelsPerModule - QuietZone, row) ? Dark : Light;
        }
    }
    return image;
}

} // namespace

engine::Image Generate(const std::string& text) {
    try {
        return Draw(Encode(text));
    } catch (const qrcodegen::data_too_long&) {
        Korvel::Log::Error("A text of {} bytes is too long for a QR code", text.size());
        return {};
    }
}

} // namespace vellora::QRCode
