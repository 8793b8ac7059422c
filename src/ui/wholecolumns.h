#pragma once
// Lists whose texts are never cut: every column as wide as its longest text
// (with a little room, so that text drawn at a fractional scale factor is
// not elided by a pixel), the list scrolling sideways instead.

class QTreeWidget;

namespace hw {

void ShowColumnsWhole(QTreeWidget* tree);

}  // namespace hw
