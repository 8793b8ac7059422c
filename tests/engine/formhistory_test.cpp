// Where objects were: the run history keeps the forms each run read, the
// next run reads the newest complete entry's copies (never an entry an undo
// took back), and the comparison of the two layouts names what is new,
// renamed and gone in each window.

#include <gtest/gtest.h>

#include "qtprint.h"
#include "testsupport.h"

#include "core/filesystem.h"
#include "output/formcopies.h"
#include "output/runhistory.h"
#include "run/layoutchanges.h"
#include "run/undo.h"

using namespace hw;
using hwtest::CapturingHost;
using hwtest::Lines;
using hwtest::TempProject;

namespace {

// Builds a minimal form: the window enumeration, then OpenWindow_Main opening its window with the
// given gadget lines, then EndProcedure, as file bytes.
QByteArray Form(const QStringList& gadgets) {
  QStringList lines{QStringLiteral("Enumeration FormWindow"), QStringLiteral("  #Window_Main"), QStringLiteral("EndEnumeration"),
                    QString(), QStringLiteral("Procedure OpenWindow_Main(x = 0, y = 0, width = 300, height = 200)"),
                    QStringLiteral("  OpenWindow(#Window_Main, x, y, width, height, \"Main\", #PB_Window_SystemMenu)")};
  lines += gadgets;
  lines << QStringLiteral("EndProcedure");
  return Lines(lines);
}

// Button_OK at 10,10 with size 100x25; the layout test expects that rectangle when it is gone.
const QString kOk = QStringLiteral("  ButtonGadget(#Button_OK, 10, 10, 100, 25, \"OK\")");
const QString kCancel = QStringLiteral("  ButtonGadget(#Button_Cancel, 120, 10, 100, 25, \"Cancel\")");

// A fresh host per run discards its messages. The model names only Main.pbf as a form, so the
// history keeps that one file.
RunResult RunOnce(const TempProject& dir) {
  Model m = hwtest::MakeModel(dir.path(QStringLiteral("Demo.pbm")), {dir.path(QStringLiteral("Main.pbf"))});
  CapturingHost host;
  return hwtest::Run(m, host);
}

QStringList Describe(const QList<WindowChanges>& windows) {
  QStringList out;
  for (const WindowChanges& w : windows)
    for (const LayoutChange& c : w.changes) {
      // kKinds is indexed by c.kind, so its order has to follow the values of LayoutChange's
      // kinds.
      static const char* const kKinds[] = {"new", "renamed", "gone"};
      QString line = w.window + QLatin1Char(' ') + QLatin1String(kKinds[c.kind]) + QLatin1Char(' ') + c.name;
      if (c.kind == LayoutChange::Renamed) line += QStringLiteral(" from ") + c.oldName;
      // A place is printed only when the change has one; a menu item has none.
      if (c.hasRect) line += QStringLiteral(" at %1,%2 %3x%4").arg(c.rect.x).arg(c.rect.y).arg(c.rect.width).arg(c.rect.height);
      out.append(line);
    }
  return out;
}

}  // namespace

TEST(FormHistory, EachRunKeepsTheFormsItReadAndUndoForgetsThem) {
  TempProject dir;
  RealFileSystem fs;
  // Before the first run the folder holds no history, so there are no previous forms.
  EXPECT_TRUE(PreviousForms(dir.folder(), fs).isEmpty());  // no history yet

  const QByteArray first = Form({kOk});
  dir.write(QStringLiteral("Main.pbf"), first);
  ASSERT_EQ(RunOnce(dir), RunResult::Ready);
  QList<ReadForm> forms = PreviousForms(dir.folder(), fs);
  ASSERT_EQ(forms.size(), 1);
  EXPECT_EQ(forms[0].path, dir.path(QStringLiteral("Main.pbf")));
  EXPECT_EQ(forms[0].bytes, first);

  // A run that changes no file leaves no entry, and the forms stay those
  // of the run before (which read the same).
  ASSERT_EQ(RunOnce(dir), RunResult::Ready);
  // The second run writes no entry, so the forms still come from the first run's entry, whose
  // bytes are the same.
  EXPECT_EQ(PreviousForms(dir.folder(), fs)[0].bytes, first);

  const QByteArray second = Form({kOk, kCancel});
  dir.write(QStringLiteral("Main.pbf"), second);
  ASSERT_EQ(RunOnce(dir), RunResult::Ready);
  EXPECT_EQ(PreviousForms(dir.folder(), fs)[0].bytes, second);

  // Taking the run back leaves its copies behind without their entry:
  // they are no longer the previous run's.
  CapturingHost host;
  // A plain undo (false) removes the second run's entry. The newest complete entry is again the
  // first run's, so its bytes are returned.
  ASSERT_EQ(UndoLastRun(dir.folder(), fs, host, false), UndoResult::Undone) << host.lines.join(u'\n').toStdString();
  EXPECT_EQ(PreviousForms(dir.folder(), fs)[0].bytes, first);

  // A forced undo keeps the run's entry behind its own: the forms are still
  // those before the run, until the forced undo is undone in turn.
  ASSERT_EQ(RunOnce(dir), RunResult::Ready);
  EXPECT_EQ(PreviousForms(dir.folder(), fs)[0].bytes, second);
  // A line appended to EventGadget.pb, a file the run produced, comes before the undo, which is
  // then called with force set.
  dir.write(QStringLiteral("EventGadget.pb"), dir.read(QStringLiteral("EventGadget.pb")) + "; mine\n");
  ASSERT_EQ(UndoLastRun(dir.folder(), fs, host, true), UndoResult::Undone) << host.lines.join(u'\n').toStdString();
  EXPECT_EQ(PreviousForms(dir.folder(), fs)[0].bytes, first);
  ASSERT_EQ(UndoLastRun(dir.folder(), fs, host, false), UndoResult::Undone) << host.lines.join(u'\n').toStdString();
  // Undoing the forced undo brings the third run's entry back into effect, so the forms are those
  // of Form({kOk, kCancel}) again.
  EXPECT_EQ(PreviousForms(dir.folder(), fs)[0].bytes, second);
}

TEST(FormHistory, FormsThatCannotBeReadGiveNoOldPlaces) {
  TempProject dir;
  RealFileSystem fs;
  const QByteArray form = Form({kOk});
  dir.write(QStringLiteral("Main.pbf"), form);
  ASSERT_EQ(RunOnce(dir), RunResult::Ready);
  // The first run's forms are kept in HistoryFolder as "000001.forms".
  const QString path = HistoryFolder(dir.folder()) + QStringLiteral("000001.forms");
  const QByteArray kept = hwtest::ReadBytes(path);
  ASSERT_TRUE(kept.contains(form));
  // The header is format version 2, then one "form" line with the tab-separated file name and the
  // byte size of the copy that follows.
  const QByteArray header = "Hookwright run forms 2\nform\tMain.pbf\t" + QByteArray::number(form.size()) + '\n';
  ASSERT_TRUE(kept.startsWith(header));
  const struct {
    const char* what;
    QByteArray bytes;  // empty: removed
  } cases[] = {
      {"the file is gone", {}},
      {"it is cut short", kept.left(kept.size() - 4)},
      {"its end is missing", kept.left(kept.size() - 4) + "\n"},
      {"a size beyond the end", "Hookwright run forms 2\nform\tMain.pbf\t999999\n" + form + "\nend\n"},
      {"a size too small", "Hookwright run forms 2\nform\tMain.pbf\t3\n" + form + "\nend\n"},
      {"an older list of files", "Hookwright run forms 1\nform\t000001-form-1.pbf\tMain.pbf\nend\n"},
      {"something after its end", kept + "form\tX.pbf\t0\n\n"},
  };
  // Each case damages or removes the file, and must give no forms at all rather than a partial
  // list.
  for (const auto& c : cases) {
    if (c.bytes.isEmpty()) QFile::remove(path);
    else hwtest::WriteBytes(path, c.bytes);
    EXPECT_TRUE(PreviousForms(dir.folder(), fs).isEmpty()) << c.what;
    // The intact bytes are written back after each case, so every case starts from the same good
    // file and no damage carries over.
    hwtest::WriteBytes(path, kept);
    ASSERT_EQ(PreviousForms(dir.folder(), fs).size(), 1) << c.what;
    EXPECT_EQ(PreviousForms(dir.folder(), fs)[0].bytes, form) << c.what;
  }
}

TEST(LayoutChanges, NewRenamedAndGoneObjectsPerWindow) {
  // Builds the layout of one window whose procedure is "Open" plus the window name. The same path
  // is used for every layout, so only the content differs.
  auto layout = [](const QStringList& body, const QString& window = QStringLiteral("Window_Main")) {
    QStringList lines{QStringLiteral("Procedure Open") + window + QStringLiteral("(x = 0, y = 0, width = 300, height = 200)"),
                      QStringLiteral("  OpenWindow(#") + window + QStringLiteral(", x, y, width, height, \"W\")")};
    lines += body;
    lines << QStringLiteral("EndProcedure");
    FormLayout l;
    ReadFormLayout(QStringLiteral("/p/Main.pbf"), lines, &l);
    return l;
  };
  const QString container = QStringLiteral("  ContainerGadget(#Box, 50, 60, 200, 100)");
  const QString inBox = QStringLiteral("  ButtonGadget(#Button_3, 5, 5, 80, 25, \"OK\")");
  const QString close = QStringLiteral("  CloseGadgetList()");
  const QString renamedInBox = QStringLiteral("  ButtonGadget(#Button_OK, 5, 5, 80, 25, \"OK\")");
  // Three lines in one string, split at '\n' when used.
  const QString menu = QStringLiteral("  CreateMenu(0, WindowID(#Window_Main))\n  MenuTitle(\"File\")\n  MenuItem(#Item_Quit, \"Quit\")");
  // In the unbound case, Button_3 sits at 5,5 inside the container at 50,60, so it is gone at
  // 55,65 with its own size of 80x25. Without a rename, a changed name counts as a new object plus
  // a gone one.
  const struct {
    const char* what;
    FormLayout before;
    FormLayout after;
    QList<Rename> renames;
    QStringList changes;
  } cases[] = {
      {"nothing changed", layout({kOk}), layout({kOk}), {}, {}},
      {"one new, one gone at its old place", layout({kOk}), layout({kCancel}), {},
       {QStringLiteral("Window_Main new Button_Cancel"), QStringLiteral("Window_Main gone Button_OK at 10,10 100x25")}},
      {"a bound pair is renamed, not new and gone", layout({container, inBox, close}), layout({container, renamedInBox, close}),
       {Rename{QStringLiteral("Window_Main_Button_3"), QStringLiteral("#Window_Main_Button_OK"), KindGadget}},
       {QStringLiteral("Window_Main renamed Button_OK from Button_3")}},
      {"an unbound pair is new and gone, in its container's place", layout({container, inBox, close}),
       layout({container, renamedInBox, close}), {},
       {QStringLiteral("Window_Main new Button_OK"), QStringLiteral("Window_Main gone Button_3 at 55,65 80x25")}},
      {"letter case is no change", layout({kOk}), layout({QStringLiteral("  ButtonGadget(#button_ok, 10, 10, 100, 25, \"OK\")")}), {}, {}},
      {"a menu item without a place", layout(menu.split(u'\n')), layout({}), {}, {QStringLiteral("Window_Main gone Item_Quit")}},
      {"a bound window takes its objects along", layout({kOk}, QStringLiteral("Window_0")), layout({kOk}),
       {Rename{QStringLiteral("Window_0"), QStringLiteral("Window_Main"), KindWindow}},
       {QStringLiteral("Window_Main renamed Window_Main from Window_0")}},
      {"a new window is new with all it holds", FormLayout(), layout({kOk}), {},
       {QStringLiteral("Window_Main new Window_Main"), QStringLiteral("Window_Main new Button_OK")}},
  };
  // Each case compares before with after under its renames; the changes must match in content and
  // order.
  for (const auto& c : cases) EXPECT_EQ(Describe(CompareLayouts(c.before, c.after, c.renames)), c.changes) << c.what;
}
