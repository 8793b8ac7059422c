// Whole runs over forms saved with #PB_Any: the same form saved with
// constants gives the same program apart from the variables block, and a
// variable renamed in the designer is bound like a renamed constant, the
// developer's handler code moving along.

#include <gtest/gtest.h>

#include "core/model.h"
#include "programcheck.h"
#include "testsupport.h"

namespace {

using hwtest::PerKindHost;
using hwtest::SameBytes;
using hwtest::TempProject;

QString GoldenInput(const QString& name) {
  return hwtest::TestDataDir() + QStringLiteral("/golden/") + name + QStringLiteral("/input");
}

// A project folder laid out from a golden case's inputs.
struct Project {
  TempProject dir;
  explicit Project(const QString& goldenCase) {
    const QMap<QString, QByteArray> inputs = hwtest::FilesBelow(GoldenInput(goldenCase), dir.folder().chopped(1));
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) dir.write(it.key(), it.value());
  }
  hw::RunResult run(hwtest::CapturingHost& host) const {
    hw::Model m;
    EXPECT_TRUE(hwtest::LoadModel(m, dir.path(QStringLiteral("project.pbm"))));
    return hwtest::Run(m, host);
  }
  // The developer's code, written into the left-click case of a gadget's
  // new handler in EventGadget.pb.
  void writeIntoHandler(const QByteArray& gadget, const QByteArray& code) const {
    QByteArray handlers = dir.read(QStringLiteral("EventGadget.pb"));
    const QByteArray stub = "Procedure EventGadget_" + gadget + "()\n  \n  Select EventType()\n"
                            "    Case #PB_EventType_LeftClick\n      \n";
    ASSERT_EQ(handlers.count(stub), 1) << gadget.toStdString();
    dir.write(QStringLiteral("EventGadget.pb"), handlers.replace(stub, stub.chopped(7) + code));
  }
};

// CommonFile.pb without its "; Form variables" block (up to and including
// the separator block that closes it).
QByteArray WithoutVariablesBlock(const QByteArray& file, bool* found) {
  const qsizetype start = file.indexOf("\n; Form variables\n");
  *found = start >= 0;
  if (!*found) return file;
  const qsizetype separator = file.indexOf("\n; ***", start);
  const qsizetype end = file.indexOf("\n\n", separator) + 1;  // after the empty line that closes the block
  return file.left(start + 1) + file.mid(end + 1);
}

TEST(PBAnyFormRuns, SameProgramAsTheFormSavedWithConstants) {
  Project any(QStringLiteral("pbany_form")), constants(QStringLiteral("pbany_form_constants"));
  hwtest::CapturingHost anyHost, constantsHost;
  ASSERT_EQ(any.run(anyHost), hw::RunResult::Ready) << anyHost.logText().toStdString();
  ASSERT_EQ(constants.run(constantsHost), hw::RunResult::Ready) << constantsHost.logText().toStdString();

  const QStringList generated = constants.dir.files();
  EXPECT_EQ(any.dir.files(), generated);
  for (const QString& name : generated) {
    if (name == QLatin1String("project.pbm") || name.endsWith(QLatin1String(".pbf"))) continue;
    QByteArray a = any.dir.read(name), c = constants.dir.read(name);
    if (name == QLatin1String("CommonFile.pb")) {
      bool anyBlock = false, constantsBlock = false;
      a = WithoutVariablesBlock(a, &anyBlock);
      c = WithoutVariablesBlock(c, &constantsBlock);
      EXPECT_TRUE(anyBlock);
      EXPECT_FALSE(constantsBlock);
    }
    EXPECT_TRUE(SameBytes(c, a)) << name.toStdString();
  }
  // The project files name the same constants.
  const QByteArray anyPbm = any.dir.read(QStringLiteral("project.pbm"));
  const QByteArray constantsPbm = constants.dir.read(QStringLiteral("project.pbm"));
  EXPECT_TRUE(SameBytes(constantsPbm.mid(constantsPbm.indexOf("[WINDOW]")), anyPbm.mid(anyPbm.indexOf("[WINDOW]"))));
  // The logs differ by the note alone.
  QStringList anyLog = anyHost.lines;
  EXPECT_EQ(anyLog.removeAll(QStringLiteral(" -> Note: AddressBook.pbf: 12 #PB_Any objects converted to constants.")), 1);
  for (QString& line : anyLog) line.replace(hw::NativePath(any.dir.folder()), hw::NativePath(constants.dir.folder()));
  EXPECT_EQ(anyLog, constantsHost.lines);
}

TEST(PBAnyFormRuns, RenamedVariableIsBoundAndTheHandlerMoves) {
  Project p(QStringLiteral("pbany_form"));
  hwtest::CapturingHost first;
  ASSERT_EQ(p.run(first), hw::RunResult::Ready) << first.logText().toStdString();

  // The developer writes the button's handler, using the form's variables
  // as well as the constants, then renames the button in the designer.
  ASSERT_NO_FATAL_FAILURE(p.writeIntoHandler("Window_0_Button_0", "      SetGadgetText(String_0, \"saved\")\n"
                                                                  "      DisableGadget(#Window_0_Button_0, #True)\n"));
  QByteArray form = p.dir.read(QStringLiteral("AddressBook.pbf"));
  ASSERT_EQ(form.count("Button_0"), 4);  // Global, creation, tooltip, Case
  p.dir.write(QStringLiteral("AddressBook.pbf"), form.replace("Button_0", "Button_Save"));

  PerKindHost second;
  second.todoByKind[hw::KindGadget] = {QStringLiteral("Window_0_Button_0 > Window_0_Button_Save")};
  ASSERT_EQ(p.run(second), hw::RunResult::Ready) << second.logText().toStdString();
  ASSERT_EQ(second.dialogCalls.size(), 1);
  EXPECT_EQ(second.dialogCalls[0].kind, hw::KindGadget);
  EXPECT_EQ(second.dialogCalls[0].oldEntries, QStringList{"Window_0_Button_0"});
  EXPECT_EQ(second.dialogCalls[0].newEntries, QStringList{"Window_0_Button_Save"});

  const QByteArray after = p.dir.read(QStringLiteral("EventGadget.pb"));
  EXPECT_TRUE(after.contains("Procedure EventGadget_Window_0_Button_Save()\n  \n  Select EventType()\n"
                             "    Case #PB_EventType_LeftClick\n      SetGadgetText(String_0, \"saved\")\n"
                             "      DisableGadget(#Window_0_Button_Save, #True)\n"))
      << after.toStdString();
  EXPECT_FALSE(after.contains("Button_0"));
  const QByteArray common = p.dir.read(QStringLiteral("CommonFile.pb"));
  EXPECT_TRUE(common.contains("\nGlobal Button_Save = #Window_0_Button_Save\n"));
  EXPECT_TRUE(common.contains("\n        Case #Window_0_Button_Save\n"));
  EXPECT_TRUE(p.dir.read(QStringLiteral("project.pbm")).contains("\nWindow_0_Button_Save\n"));
  const QStringList faults = hwtest::CheckProgram(p.dir.path(QStringLiteral("Main.pb")));
  EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The developer's code uses the form's variables; the designer renames the
// variables of a gadget and of the window.
TEST(PBAnyFormRuns, RenamedVariablesFollowInTheDevelopersCode) {
  Project p(QStringLiteral("pbany_form"));
  hwtest::CapturingHost first;
  ASSERT_EQ(p.run(first), hw::RunResult::Ready) << first.logText().toStdString();

  ASSERT_NO_FATAL_FAILURE(p.writeIntoHandler("Window_0_String_0",
                                             "      \n"
                                             "      DisableGadget(Button_0, #False) ; Button_0 may save now\n"
                                             "      Debug \"Button_0 enabled in \" + Str(window_0)\n"
                                             "      *Gadget\\Button_0 = Button_0_Count(Button_0)\n"));
  QByteArray main = p.dir.read(QStringLiteral("Main.pb"));
  ASSERT_EQ(main.count(";IncludeFile \"???.pb\"\n"), 1);
  p.dir.write(QStringLiteral("Main.pb"), main.replace(";IncludeFile \"???.pb\"\n", "IncludeFile \"tools.pbi\"\n"));
  p.dir.write(QStringLiteral("tools.pbi"), "Procedure LockAll()\n  DisableGadget(button_0, #True)\nEndProcedure\n");
  QByteArray form = p.dir.read(QStringLiteral("AddressBook.pbf"));
  p.dir.write(QStringLiteral("AddressBook.pbf"),
              form.replace("Button_0", "Button_Save").replace("Window_0", "Window_Book"));

  PerKindHost second;
  second.todoByKind[hw::KindWindow] = {QStringLiteral("Window_0 > Window_Book")};
  second.todoByKind[hw::KindGadget] = {QStringLiteral("Window_Book_Button_0 > Window_Book_Button_Save")};
  ASSERT_EQ(p.run(second), hw::RunResult::Ready) << second.logText().toStdString();

  // Code words follow, in any letter case; strings, comments, structure
  // fields and calls of a procedure that happens to share a name stay.
  const QByteArray expected = "      DisableGadget(Button_Save, #False) ; Button_0 may save now\n"
                              "      Debug \"Button_0 enabled in \" + Str(Window_Book)\n"
                              "      *Gadget\\Button_0 = Button_0_Count(Button_Save)\n";
  const QByteArray after = p.dir.read(QStringLiteral("EventGadget.pb"));
  EXPECT_TRUE(after.contains(expected)) << after.toStdString();
  EXPECT_EQ(p.dir.read(QStringLiteral("tools.pbi")),
            QByteArray("Procedure LockAll()\n  DisableGadget(Button_Save, #True)\nEndProcedure\n"));
  const QByteArray common = p.dir.read(QStringLiteral("CommonFile.pb"));
  EXPECT_TRUE(common.contains("\nGlobal Button_Save = #Window_Book_Button_Save\n")) << common.toStdString();
  EXPECT_TRUE(common.contains("\nGlobal Window_Book = #Window_Book\n")) << common.toStdString();

  // A run without renames leaves the code as it is.
  hwtest::CapturingHost third;
  ASSERT_EQ(p.run(third), hw::RunResult::Ready) << third.logText().toStdString();
  EXPECT_EQ(p.dir.read(QStringLiteral("EventGadget.pb")), after);
}

}  // namespace
