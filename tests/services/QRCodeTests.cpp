/*
 * Generates QR codes, has the zbarimg program read one back, and checks that the picture is
 * upright and that an overlong text gives an empty one.
 */
#include "services/QRCode.h"
#include "support/ErrorCapture.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vellora::test {
namespace {

TEST(QRCode, AScannerReadsTheLinkAndThePictureIsUpright) {
    const std::string link = "https://vellora.example/g/7d7ea3554eb79ea5-6f1f0c1e-52d4-4c0b-9a57-0d6a3f6f2b11";
    const engine::Image picture = QRCode::Generate(link);
    const TemporaryFolder folder;
    ASSERT_TRUE(picture.SavePng(folder.Path() / "code.png"));
    // This needs a POSIX shell and zbarimg on the path.
    ASSERT_EQ(std::system(
                  fmt::format("cd '{}' && zbarimg -q --raw --nodbus code.png > text", folder.Path().string()).c_str()),
              0);
    std::string scanned;
    std::ifstream(folder.Path() / "text") >> scanned;
    EXPECT_EQ(scanned, link);

    // Scanners also read a mirrored code. An upright one has a finder, seven modules wide, at the top right.
    for (int module = 4; module < 4 + 7; ++module) {
        const int x = picture.Width() - 1 - module * QRCode::PixelsPerModule;
        // Row zero is at the bottom, so this row is four modules below the top edge, just past the
        // quiet zone.
        EXPECT_EQ(picture.At(x, picture.Height() - 1 - 4 * QRCode::PixelsPerModule), (engine::Pixel{0, 0, 0}));
    }
}

TEST(QRCode, ATextThatIsTooLongGivesAnEmptyPicture) {
    const ErrorCapture errors;
    // The largest QR code holds 2953 bytes, fewer than these 4000.
    EXPECT_EQ(QRCode::Generate(std::string(4000, 'x')).Width(), 0);
    EXPECT_EQ(errors.Lines().size(), 1u);
}

} // namespace
} // namespace vellora::test
