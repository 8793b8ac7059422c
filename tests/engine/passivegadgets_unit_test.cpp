// Text and frame gadgets: the dispatcher sends their events to the
// do-nothing procedure, so they get no handler of their own; a handler the
// developer already has for one stays.

#include <gtest/gtest.h>

#include "qtprint.h"

#include "core/model.h"
#include "generator/generators.h"
#include "generator/templates.h"

namespace {

// One window with two gadgets that take input (button, string) and three passive ones (text,
// frame, 3D frame).
hw::Model GadgetModel() {
  hw::Model m;
  m.Windows = {QStringLiteral("Window_0")};
  m.Gadgets = {{QStringLiteral("Window_0_Button_OK"), QStringLiteral("BUTTONGADGET")},
               {QStringLiteral("Window_0_Label"), QStringLiteral("TEXTGADGET")},
               {QStringLiteral("Window_0_Box"), QStringLiteral("FRAMEGADGET")},
               {QStringLiteral("Window_0_Box3D"), QStringLiteral("FRAME3DGADGET")},
               {QStringLiteral("Window_0_Edit"), QStringLiteral("STRINGGADGET")}};
  return m;
}

// A gadget gets a handler exactly when the dispatch table calls one.
TEST(PassiveGadgets, GetAHandlerExactlyWhenTheDispatcherCallsIt) {
  hw::Model m = GadgetModel();
  // Handlers are appended first, then the dispatch table is filled into the main template; both
  // are needed to compare them.
  hw::AppendGadgetHandlers(m);
  m.EventMainCode = hw::EventMainTemplate(false);
  hw::FillEventDispatch(m);
  for (const hw::Gadget& g : m.Gadgets) {
    const QString signature = QStringLiteral("Procedure EventGadget_") + g.Name + QStringLiteral("()");
    const QString call = QStringLiteral("    Data.i @EventGadget_") + g.Name + QStringLiteral("()");
    // Equality in both directions: a handler without a dispatch call, or a call without a handler,
    // both fail.
    EXPECT_EQ(m.EventGadgetCode.contains(signature), m.EventMainCode.contains(call)) << g.Name.toStdString();
  }
  EXPECT_TRUE(m.EventGadgetCode.contains(QStringLiteral("Procedure EventGadget_Window_0_Button_OK()")));
  EXPECT_TRUE(m.EventGadgetCode.contains(QStringLiteral("Procedure EventGadget_Window_0_Edit()")));
  EXPECT_FALSE(m.EventGadgetCode.contains(QStringLiteral("Procedure EventGadget_Window_0_Box()")));
  // Each of the three passive gadgets takes one do-nothing entry in the table.
  EXPECT_EQ(m.EventMainCode.count(QStringLiteral("    Data.i @MyEventDispatch()")), 3);
}

TEST(PassiveGadgets, AnExistingFrameHandlerStaysUnchanged) {
  hw::Model m = GadgetModel();
  // The developer already has a handler for the frame gadget, with code in it.
  const QStringList existing = {QStringLiteral(";-TOP"), QString(),
                                QStringLiteral("Procedure EventGadget_Window_0_Box()"),
                                QStringLiteral("  Debug \"mine\""), QStringLiteral("EndProcedure"), QString()};
  m.EventGadgetCode = existing;
  hw::AppendGadgetHandlers(m);
  // The existing lines stay first and unchanged; new handlers are only appended after them.
  EXPECT_EQ(m.EventGadgetCode.mid(0, existing.size()), existing);
  EXPECT_EQ(m.EventGadgetCode.count(QStringLiteral("Procedure EventGadget_Window_0_Box()")), 1);
  // The kept frame handler does not lead to a handler for the other frame gadget.
  EXPECT_FALSE(m.EventGadgetCode.contains(QStringLiteral("Procedure EventGadget_Window_0_Box3D()")));
  EXPECT_TRUE(m.EventGadgetCode.contains(QStringLiteral("Procedure EventGadget_Window_0_Button_OK()")));
}

}  // namespace
