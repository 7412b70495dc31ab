#pragma once

#include "engine/widgets/controls/ScrollView.h"
#include "ui/common/kit/Parent.h"

namespace vellora {

/// Its children lie over one another and fill it, but for those with a size, which are centred.
engine::Widget& Stack(Parent parent, std::string name = "Stack");
/// Left to right, centred vertically.
engine::Widget& Row(Parent parent, float spacing = Theme::Gap);
/// Top to bottom, each child as wide as the column.
engine::Widget& Column(Parent parent, float spacing = Theme::Gap);
engine::Widget& Grid(Parent parent, int columns, float spacing = Theme::Gap);
/// Takes the spare room of a row or column.
engine::Widget& Spacer(Parent parent);
/// A fine line across a column.
engine::Box& Divider(Parent parent);

/// A stack painted in any style.
engine::Box& Panel(Parent parent, const engine::BoxStyle& style, std::string name = "Panel");
/// A column on a navy panel, under a heading if there is a title.
engine::Box& Card(Parent parent, LocalizedString title = {});
/// A row on a lighter patch of a card: one entry of a list.
engine::Box& Tile(Parent parent, std::string name = "Tile");
/// A row on a small leaning panel, for what stands directly on the scene.
engine::Box& Plate(Parent parent, std::string name = "Plate");
/// Rounded, and blank until `SetPicture`. Give it a size or an aspect ratio.
engine::Box& Picture(Parent parent, std::string name = "Picture");

/// A scrolling column that takes the spare room of its parent. Gives the column: add entries to it, or give it a grid
/// layout. While it has no active child, the icon and `emptyText` show in its place. It is back at the top whenever it
/// is shown again.
engine::Widget& ScrollList(Parent parent, std::string name, LocalizedString emptyText = {},
                           std::string emptyIcon = "information-outline");
/// The same, as high as its entries while its parent has the room, and scrolling in what room is left once that
/// runs short. Its parent should shrink too, or it is never short of room.
engine::Widget& FittedScrollList(Parent parent, std::string name);
/// A scrolling row, as high as its entries. Gives the row.
engine::Widget& ScrollStrip(Parent parent, std::string name);
/// The view of a list or strip, for its size and its position.
engine::ScrollView& ScrollViewOf(const engine::Widget& content);

/// A large faint icon above a line that says why there is nothing to see.
engine::Widget& EmptyState(Parent parent, LocalizedString text, std::string icon);

} // namespace vellora
