// Renders contact sheets of outfits and poses, for working on content/skier by eye.

#include "base/Console.h"
#include "base/StandardOptions.h"
#include "figures/PhotoStudio.h"

namespace {

using namespace vellora;

constexpr const char* Usage = R"(usage: vellora-figures SHEET.png COLUMNS WIDTH HEIGHT SHOT...
A shot is a list with commas of: female, an item such as "Suit Bolt", clip=NAME, time=SECONDS, yaw=DEGREES,
pitch=DEGREES, distance=METRES, height=METRES. --help and --version show this and the version.
)";

// The tile has to fit into the sheet at this place, as nothing is clipped.
void Paste(engine::Image& sheet, const engine::Image& tile, int left, int bottom) {
    for (int y = 0; y < tile.Height(); ++y) {
        for (int x = 0; x < tile.Width(); ++x) {
            sheet.At(left + x, bottom + y) = tile.At(x, y);
        }
    }
}

// Needs at least one column. One studio takes all the shots in turn, and each is halved to the
// size of a tile before it is pasted.
engine::Image MakeSheet(int columns, engine::PixelSize tile, std::span<const std::string> shots) {
    // Taken at twice the size, for smooth edges.
    PhotoStudio studio({tile.Width * 2, tile.Height * 2});
    const int count = static_cast<int>(shots.size());
    // Rounds up, so 7 shots in 3 columns get (7 + 2) / 3 = 3 rows, the last of them partly filled.
    const int rows = (count + columns - 1) / columns;
    engine::Image sheet({columns * tile.Width, rows * tile.Height});
    for (int index = 0; index < count; ++index) {
        // Rows are counted from the bottom of the image, so the row is turned round to put the
        // first shot at the top left. With 3 rows, index 4 goes to column 1 and one tile height
        // above the bottom.
        Paste(sheet, studio.Take(Shot::Parse(shots[index])).Halved(), index % columns * tile.Width,
              (rows - 1 - index / columns) * tile.Height);
    }
    return sheet;
}

// Zero and negative numbers become 1, which keeps the division by columns valid. Text that does
// not begin with a number makes stoi throw, which main reports.
int Positive(const std::string& text) {
    return std::max(std::stoi(text), 1);
}

} // namespace

int main(int argc, char** argv) {
    if (const auto answered = AnswerStandardOption(argc, argv, "vellora-figures", Usage)) {
        return *answered;
    }
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Four fixed arguments and at least one shot.
    if (arguments.size() < 5) {
        std::fputs(Usage, stderr);
        return 2;
    }
    try {
        const engine::Image sheet = MakeSheet(Positive(arguments[1]), {Positive(arguments[2]), Positive(arguments[3])},
                                              std::span(arguments).subspan(4));
        if (sheet.SavePng(arguments[0])) {
            return 0;
        }
        // Both this and an exception go on to the exit code 1 below.
        Console::Error("{} cannot be written.", arguments[0]);
    } catch (...) {
        Console::ReportCurrentException("vellora-figures");
    }
    return 1;
}
