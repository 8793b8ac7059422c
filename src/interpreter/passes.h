#pragma once
// Step 1's passes over the form code.

namespace hw {

struct Model;
class RunHost;

// Prefixes every object constant with its window's name; false (after an
// error line) for a window opened with #PB_Any.
bool ApplyWindowPrefixes(Model& m, RunHost& host);

// Collects the window, menu, menu item, status bar, toolbar and gadget
// constants; false (after an error line) on a duplicate that stops the run.
bool CollectObjectConstants(Model& m, RunHost& host);

}  // namespace hw
