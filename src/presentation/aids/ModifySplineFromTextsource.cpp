/*
 * Replaces an object's children with points read from a text of coordinates, one for each usable
 * line, and then starts its spline controller. Lines are split into fields, the chosen columns are
 * parsed, and a line that fails is skipped without stopping the rest.
 */
#include "presentation/aids/ModifySplineFromTextsource.h"

#include "base/Console.h"
#include "presentation/scenery/splines/SplineControllers.h"

#include <charconv>

namespace vellora {
namespace {

using namespace engine;

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    // With `<=`, a text that ends in a separator gives a last empty piece, and an empty text gives
    // one empty piece. The pieces are views, so the text has to outlive them.
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, begin), text.size());
        pieces.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return pieces;
}

bool Parse(std::string_view field, float& value) {
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The number has to fill the whole field: "1.5m" parses as 1.5 but stops before the end, so it
    // is refused.
    return error == std::errc() && end == field.data() + field.size();
}

std::optional<Vector3> ReadPoint(std::string_view line, std::size_t lineNumber, XyzColumns columns) {
    std::vector<std::string_view> fields = Split(line, "\t ;");
    // Makes a run of separators count as one, as in columns padded with spaces.
    std::erase(fields, "");
    // Skips short lines without a message, among them the empty pieces that `Split` leaves between
    // "\r" and "\n".
    if (fields.size() < 3) {
        return std::nullopt;
    }
    // Columns count from zero, so if the highest is 4, a line needs five fields.
    const std::size_t last = std::max({columns.XCollunm, columns.YCollunm, columns.ZCollunm});
    if (fields.size() <= last) {
        Console::Info("Expect at least {} columns. Line {} , content \"{}\"", last, lineNumber, line);
        return std::nullopt;
    }
    Vector3 point(0);
    if (Parse(fields[columns.XCollunm], point.x) && Parse(fields[columns.YCollunm], point.y) &&
        Parse(fields[columns.ZCollunm], point.z)) {
        return point;
    }
    Console::Error("Line {} has a coordinate that is not a number: \"{}\"", lineNumber, line);
    return std::nullopt;
}

} // namespace

void ModifySplineFromTextsource(SceneObject& object, std::optional<std::string_view> xyzFile, XyzColumns columns) {
    if (!xyzFile) {
        Console::Info("No XyzFile specified");
        return;
    }
    auto* controller = object.Get<SplineControllerBase>();
    if (!controller) {
        Console::Error("{} has no spline controller.", object.Path());
        return;
    }
    // Comes after the checks, so a missing text or controller leaves the old points in place. The
    // old children have to be gone before the loop, which names new ones by the current count:
    // Point0, Point1 and so on, without gaps for skipped lines.
    object.DestroyChildrenNow();
    const std::vector<std::string_view> lines = Split(*xyzFile, "\n\r");
    for (std::size_t number = 0; number < lines.size(); ++number) {
        if (const auto point = ReadPoint(lines[number], number, columns)) {
            object.CreateChild(fmt::format("Point{}", object.Children().size())).GetTransform().SetPosition(*point);
        }
    }
    // With fewer than two points the controller is not started, though the old children are
    // already gone.
    if (object.Children().size() > 1) {
        controller->Start();
    }
}

} // namespace vellora
