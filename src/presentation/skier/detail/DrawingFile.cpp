/*
 * Reads the marks of a drawing from TOML tables and paints them on panels. A table describes
 * either one outline or a stamp, a file with marks of its own, so `ReadMarks` and `ReadStamp` call
 * each other and stamps can contain stamps. Ink, opacity, repeats and mirroring then apply to
 * everything the table produced. Marks are painted in the order in which they are listed.
 */
#include "presentation/skier/detail/DrawingFile.h"

#include "presentation/skier/models/Surface.h"

#include <cmath>

namespace vellora {
namespace {

using namespace engine;

constexpr int CurveSteps = 5;

/// Calls `change` on every point of a copy of `marks`.
template <typename Change>
std::vector<Mark> Moved(std::vector<Mark> marks, Change change) {
    // The marks come in by value, so the caller's stay as they are.
    for (Mark& mark : marks) {
        for (Vector2& point : mark.Points) {
            point = change(point);
        }
    }
    return marks;
}

void Append(std::vector<Mark>& marks, const std::vector<Mark>& more) {
    marks.insert(marks.end(), more.begin(), more.end());
}

Mark ReadOutline(const toml::table& table) {
    if (table.contains("number")) {
        // A number field is stored as two points, the first and the last pair of its four numbers.
        // Fewer than four throw.
        const std::vector<float> area = SkierData::Numbers(table["number"]);
        return {
            .Points = {{area.at(0), area.at(1)}, {area.at(2), area.at(3)}}, .Ink = Ink::Shade, .IsNumberField = true};
    }
    // The presence of `polygon` decides that the outline is filled; otherwise the points are taken
    // from `line`.
    Mark mark{.Filled = table.contains("polygon"), .Blur = table["blur"].value_or(0.0f)};
    mark.Radius = table["radius"].value_or(0.0f);
    const auto points = SkierData::Rows(table[mark.Filled ? "polygon" : "line"], 2);
    for (const auto& point : table["smooth"].value_or(false) ? Refined(points, CurveSteps, mark.Filled) : points) {
        mark.Points.emplace_back(point[0], point[1]);
    }
    return mark;
}

std::vector<Mark> ReadMarks(const toml::table& table, const std::filesystem::path& stampFolder);

// Reads all marks of a stamp, then scales, turns and places them. Stamps must not lead back to
// themselves, since each is read to the end before the one that uses it goes on.
std::vector<Mark> ReadStamp(const toml::table& table, const std::filesystem::path& stampFolder) {
    const toml::table file = SkierData::Read(stampFolder, table["stamp"].value_or(""));
    std::vector<Mark> marks;
    for (const toml::table* mark : SkierData::Tables(file["marks"])) {
        Append(marks, ReadMarks(*mark, stampFolder));
    }
    const float size = table["size"].value_or(1.0f);
    // Radius and blur are lengths and have to grow with the stamp; the points get their scale from
    // `right` below.
    for (Mark& mark : marks) {
        mark.Radius *= size;
        mark.Blur *= size;
    }
    const float turn = Radians(table["turn"].value_or(0.0f));
    // The stamp's x axis after turning and scaling; its y axis is the same vector turned by a
    // quarter. With a turn of 90 degrees, size 2 and `at` (1, 0), `right` is (0, 2), so the point
    // (1, 0) lands on (1, 2) and (0, 1) on (-1, 0).
    const Vector2 right = Vector2(std::cos(turn), std::sin(turn)) * size;
    const Vector2 at = SkierData::Vector2Or(table["at"], Vector2(0.0f));
    return Moved(marks, [=](Vector2 point) { return at + right * point.x + Vector2(-right.y, right.x) * point.y; });
}

std::vector<Mark> ReadMarks(const toml::table& table, const std::filesystem::path& stampFolder) {
    std::vector<Mark> marks = table.contains("stamp") ? ReadStamp(table, stampFolder) : std::vector{ReadOutline(table)};
    for (Mark& mark : marks) {
        // An ink given here replaces that of every mark in a stamp, while without one each mark
        // keeps its own. An unknown name throws.
        mark.Ink = table.contains("ink") ? InkNamed(table["ink"].value_or("")).value() : mark.Ink;
        // Multiplied, so nested stamps fade together: 0.5 within 0.5 gives 0.25.
        mark.Opacity *= table["opacity"].value_or(1.0f);
    }
    // Each row holds a count, which includes the original, and a step in x and y: 3, 0.1, 0 adds
    // copies at 0.1 and 0.2. A further row repeats the result of the rows before it, so counts of
    // 3 and 2 make six of one mark.
    for (const std::vector<float>& repeat : SkierData::Rows(table["repeat"], 3)) {
        // A snapshot, because `marks` grows in the loop and would otherwise repeat its own copies.
        const std::vector<Mark> once = marks;
        for (float copy = 1.0f; copy < repeat[0]; ++copy) {
            Append(marks, Moved(once, [&](Vector2 point) { return point + Vector2(repeat[1], repeat[2]) * copy; }));
        }
    }
    if (table["mirror"].value_or(false)) {
        // Comes after the repeats, so the copies are mirrored too, about x = 0: (0.3, 0.5) adds
        // (-0.3, 0.5).
        Append(marks, Moved(marks, [](Vector2 point) { return Vector2(-point.x, point.y); }));
    }
    return marks;
}

} // namespace

std::optional<Ink> InkNamed(std::string_view name) {
    // The position in this list is cast to `Ink`, so the order must match that of the enum.
    constexpr std::array<std::string_view, 5> Names{"base", "1", "2", "3", "shade"};
    const auto found = std::find(Names.begin(), Names.end(), name);
    return found == Names.end() ? std::nullopt : std::optional(static_cast<Ink>(found - Names.begin()));
}

Panels SinglePanel(const toml::table& file) {
    // Without an `area` the panel reaches from -1 to 1 both ways.
    const std::vector<float> area =
        file.contains("area") ? SkierData::Numbers(file["area"]) : std::vector{-1.f, -1.f, 1.f, 1.f};
    return {{"", Panel{{area.at(0), area.at(1), area.at(2), area.at(3)}}}};
}

Drawing ReadDrawing(const toml::table& file, const Panels& panels, const std::filesystem::path& stampFolder) {
    const glm::ivec2 size(SkierData::Vector2Or(file["texture"], Vector2(256.0f)));
    Drawing drawing({size.x, size.y});
    // `topMarks` go over all `marks`, wherever they stand in the file. This also puts them above
    // marks that a file adds to those it includes.
    for (const char* layer : {"marks", "topMarks"}) {
        for (const toml::table* table : SkierData::Tables(file[layer])) {
            // A table without `on` paints on the panel with the empty name, which `SinglePanel`
            // provides. A name that isn't among the panels throws.
            const auto names = table->contains("on") ? SkierData::Texts((*table)["on"]) : std::vector<std::string>{""};
            for (const Mark& mark : ReadMarks(*table, stampFolder)) {
                for (const std::string& name : names) {
                    drawing.Paint(mark, panels.at(name));
                }
            }
        }
    }
    return drawing;
}

} // namespace vellora
