#pragma once
// Step 1's passes over the form code.

#include <QStringList>

namespace hw {

struct Model;
struct Rename;
class RunHost;

// Prefixes every object constant with its window's name; false (after an
// error line) for a window opened with #PB_Any.
bool ApplyWindowPrefixes(Model& m, RunHost& host);

// Collects the window, menu, menu item, status bar, toolbar and gadget
// constants; false (after an error line) on a duplicate that stops the run.
bool CollectObjectConstants(Model& m, RunHost& host);

// In the lines of form-designer files, "#Name" becomes "#<Window>_Name" when
// the line's window has such an object (menu, menu item, status bar,
// toolbar or gadget; letter case ignored).
void PrefixObjectReferences(Model& m);

}  // namespace hw

namespace hw {

class FileSystem;

// Every window opened after the first gets the first window as its parent.
void SetParentWindows(Model& m);
// The x and y arguments of every OpenWindow call become #PB_Ignore.
void IgnoreWindowPositions(Model& m);
// The image argument of every image gadget becomes 0.
void ZeroImageGadgets(Model& m);

// The "\t" escape in menu item texts becomes a #TAB$ expression.
void ExpandMenuItemTabs(Model& m);
// Wraps the first literal of each suitable form-code line in MyLanguage().
void WrapLanguageStrings(Model& m);
// Adds the first literal of every MyLanguage line of the list as a key.
void CollectLanguageKeys(Model& m, const QStringList& lines);
// Collects keys from the form code, Main.pb, the event files and the
// developer's include files.
void CollectLanguageStrings(Model& m, RunHost& host, FileSystem& fs);

// One object kind (1 window ... 6 gadget): compares with the previous run
// and has the user bind missing old names; false when the user cancels.
// The window check starts the renames afresh.
bool CheckConstants(Model& m, RunHost& host, int kind);
// Step 2: every kind, the windows asked about first and on their own (their
// bindings rename the names expected of the rest), then the other kinds in
// one question; false when the user cancels.
bool CheckAllConstants(Model& m, RunHost& host);
// Every previous constant the form code no longer has, of all kinds, before
// any binding; empty when the run will ask nothing.
QStringList MissingOldNames(const Model& m);
// Pairs of the kind's ReplaceOldEntries and ReplaceNewEntries that the
// fingerprints of both runs propose, in the order of the old entries.
QList<Rename> SuggestRenames(const Model& m, int kind);
// The kind's word in the binding dialog's title ("Window", "MenuBar", ...).
QString KindWord(int kind);

// The statements of each "Case #<object>" in the designer's events
// procedures (those of form-designer files), by gadget or menu item
// constant (DesignerEventCode).
void CollectDesignerEventCode(Model& m);

// Gives every distinct inline image file one constant and loads it there.
void CollectFormImages(Model& m);

}  // namespace hw
