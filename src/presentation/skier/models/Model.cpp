/*
 * Turns a TOML file into a model: three surfaces of falling fineness, and a pattern if the file
 * has marks. A model without an anchor starts from the body's suit, one with an anchor from
 * nothing; sweeps and then shells are appended. A piece is built, projected if asked, coloured and
 * tied to one bone before its copies and mirror images join the shape. Pictures take a shorter
 * way, as a drawing mixed with four colours.
 */
#include "presentation/skier/models/Model.h"

#include "presentation/skier/detail/DrawingFile.h"
#include "presentation/skier/models/Shapes.h"
#include "progression/customization/ItemRecord.h"

namespace vellora {
namespace {

using namespace engine;

/// `fineness` multiplies the number of rows and of sides; 0 keeps the rows as written and halves the sides.
int Refinement(int count, int fineness) {
    // With 12 sides, fineness 2, 1 and 0 give 24, 12 and 6. Halving stops at 4, but a count of 3
    // stays 3.
    return fineness > 0 ? count * fineness : std::min(count, std::max(4, (count + 1) / 2));
}

Surface ReadSweep(const toml::table& table, int fineness) {
    Sweep sweep;
    sweep.Closed = table["closed"].value_or(false);
    for (const auto& row :
         Refined(SkierData::Rows(table["path"], 5), table["steps"].value_or(1) * std::max(fineness, 1), sweep.Closed)) {
        sweep.Path.push_back({{row[0], row[1], row[2]}, glm::max(Vector2(row[3], row[4]), 0.0f)});
    }
    sweep.Up = SkierData::Vector3Or(table["up"], sweep.Up);
    if (table.contains("slices")) {
        sweep.Slices = SkierData::Vector3Or(table["slices"], {});
    }
    sweep.Squareness = table["squareness"].value_or(sweep.Squareness);
    sweep.Faceted = table["faceted"].value_or(false);
    // A faceted sweep keeps its sides at every fineness, since another number of them would change
    // its shape.
    sweep.Sides = sweep.Faceted ? table["sides"].value_or(sweep.Sides)
                                : Refinement(table["sides"].value_or(sweep.Sides), fineness);
    sweep.Capped = table["capped"].value_or(true);
    return sweep.Build();
}

/// A shell takes what it does not say about its ellipsoid from the file's `dome`.
Shell ReadShell(const toml::table& table, const toml::table& file, int fineness) {
    // Looked up key by key, so a shell may take its centre from the dome and give radii of its
    // own.
    const auto value = [&](const char* key) { return table.contains(key) ? table[key] : file["dome"][key]; };
    Shell shell;
    shell.Centre = SkierData::Vector3Or(value("centre"), shell.Centre);
    shell.Radii = SkierData::Vector3Or(value("radii"), shell.Radii) + table["lift"].value_or(0.0f);
    for (const auto& row :
         Refined(SkierData::Rows(table["columns"], 3), table["steps"].value_or(1) * std::max(fineness, 1))) {
        shell.Columns.push_back({row[0], row[1], row[2]});
    }
    for (const auto& row : SkierData::Rows(value("bulges"), 4)) {
        shell.Bulges.push_back({row[0], row[1], row[2], row[3]});
    }
    // Five rows become 10, 5 or 3, and at least one row is left.
    shell.Rows = fineness > 0 ? table["rows"].value_or(shell.Rows) * fineness
                              : std::max(1, (table["rows"].value_or(shell.Rows) + 1) / 2);
    shell.Thickness = table["thickness"].value_or(0.0f);
    return shell;
}

/// Lays the pattern on from one direction, so that it is drawn in metres.
void Project(Surface& surface, std::string_view from, const Panel& panel) {
    const int across = from == "side" ? 2 : 0;
    const int up = from == "top" ? 2 : 1;
    for (SurfaceVertex& vertex : surface.Vertices) {
        // Held at zero or above, because `Colour` gives negative coordinates to vertices that do
        // not show the pattern.
        vertex.Uv = glm::max(panel.ToTexture({vertex.Position[across], vertex.Position[up]}), 0.0f);
    }
}

/// `ink` is "pattern", the name of an ink or a colour.
void Colour(Surface& surface, std::string_view ink, float gloss) {
    const std::optional<Ink> named = InkNamed(ink);
    for (SurfaceVertex& vertex : surface.Vertices) {
        vertex.Gloss = gloss;
        if (ink != "pattern") {
            vertex.Uv = Vector2(-1.0f);
            // The base leaves all three at zero; so does a colour, which goes into `Paint`
            // instead.
            vertex.Accents = {named == Ink::Accent1, named == Ink::Accent2, named == Ink::Accent3};
            vertex.Paint = named ? vertex.Paint : ParseHexColor(ink);
        }
    }
}

void AddPiece(Surface& shape, Surface piece, const toml::table& table, const toml::table& file, const char* inkKey) {
    // Projection comes before colouring, which overwrites the coordinates of pieces that do not
    // show the pattern.
    if (const auto from = table["project"].value<std::string>()) {
        Project(piece, *from, SinglePanel(file).at(""));
    }
    // A rim without an ink of its own takes the piece's, and failing that the base.
    Colour(piece, table[inkKey].value_or(table["ink"].value_or("base")),
           table["gloss"].value_or(file["gloss"].value_or(0.0f)));
    const Joint joint = JointNamed(table["bone"].value_or(file["anchor"].value_or("")));
    for (SurfaceVertex& vertex : piece.Vertices) {
        vertex.Bones[Skeleton::Index(joint)] = 1.0f;
    }
    // Shifts are counted from the piece itself, so with `copies` the unshifted piece appears only
    // if a zero shift is listed.
    for (const Vector3 shift :
         table.contains("copies") ? SkierData::Points(table["copies"]) : std::vector{Vector3(0.0f)}) {
        Surface copy = piece;
        for (SurfaceVertex& vertex : copy.Vertices) {
            vertex.Position += shift;
        }
        shape.Append(copy);
        // Mirrored after the shift, so the copy lands at the mirrored place: two copies with
        // `mirror` give four pieces.
        if (table["mirror"].value_or(false)) {
            shape.Append(copy.Mirrored());
        }
    }
}

Surface ReadShape(const toml::table& file, const Body& body, int fineness) {
    Surface shape;
    if (!file.contains("anchor")) {
        // Fineness is the number of subdivisions here, so the suit has 4 times the cage's quads at
        // 1 and 16 times at 2.
        shape = body.BuildSuit(fineness);
        Colour(shape, "pattern", file["gloss"].value_or(0.0f));
    }
    for (const toml::table* sweep : SkierData::Tables(file["sweep"])) {
        AddPiece(shape, ReadSweep(*sweep, fineness), *sweep, file, "ink");
    }
    for (const toml::table* table : SkierData::Tables(file["shell"])) {
        const Shell shell = ReadShell(*table, file, fineness);
        AddPiece(shape, shell.Build(), *table, file, "ink");
        if (shell.Thickness > 0.0f) {
            AddPiece(shape, shell.BuildRim(), *table, file, "rim");
        }
    }
    return shape;
}

} // namespace

Model Model::Read(const std::filesystem::path& folder, const std::string& name, const Body& body) {
    const toml::table file = SkierData::Read(folder / "models", name);
    Model model{.IsSkinned = file["skinned"].value_or(false),
                .CastsShadow = file["shadow"].value_or(true),
                .Fine = ReadShape(file, body, 2),
                .Plain = ReadShape(file, body, 1),
                .Coarse = ReadShape(file, body, 0)};
    if (const auto anchor = file["anchor"].value<std::string>()) {
        // Must be set before the drawing is read, as it decides between a single panel and the
        // suit's four.
        model.Anchor = JointNamed(*anchor);
    }
    if (file.contains("marks")) {
        const Drawing drawing =
            ReadDrawing(file, model.Anchor ? SinglePanel(file) : Body::SuitPanels(), folder / "stamps");
        model.Pattern = drawing.Mask();
        model.NumberFields = drawing.NumberFields();
    }
    return model;
}

Image ReadPicture(const std::filesystem::path& folder, const std::string& name) {
    const toml::table file = SkierData::Read(folder / "pictures", name);
    const std::vector<std::string> colors = SkierData::Texts(file["colors"]);
    std::array<Color, 4> inks;
    for (std::size_t ink = 0; ink < inks.size(); ++ink) {
        // The colours are the base and then the three accents; `at` throws if there are fewer than
        // four, and further ones are ignored.
        inks[ink] = ParseHexColor(colors.at(ink));
    }
    return ReadDrawing(file, SinglePanel(file), folder / "stamps").Coloured(inks);
}

} // namespace vellora
