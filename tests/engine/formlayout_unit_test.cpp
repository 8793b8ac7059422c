// What a form's code says about how its windows look: geometry evaluated
// over literals, the opening procedure's parameters, assignments,
// #PB_Ignore and the designer's helpers; the containers, panel tabs,
// splitter panes and scroll areas gadgets sit in; texts, items, colours,
// fonts and images; and the line each object comes from.

#include <gtest/gtest.h>

#include <QFileInfo>

#include "qtprint.h"

#include "interpreter/formlayout.h"
#include "interpreter/layoutexpr.h"

using namespace hw;

namespace {

// A form in the designer's shape: a procedure that opens one window with
// the given lines after OpenWindow.
QStringList Form(const QStringList& body, const QString& openWindow =
                     QStringLiteral("  OpenWindow(#Window_Main, x, y, width, height, \"Main\", #PB_Window_SystemMenu)")) {
  QStringList lines{QStringLiteral("Enumeration FormWindow"), QStringLiteral("  #Window_Main"),
                    QStringLiteral("EndEnumeration"), QString(),
                    QStringLiteral("Procedure OpenWindow_Main(x = 0, y = 0, width = 400, height = 300)"), openWindow};
  lines += body;
  lines << QStringLiteral("EndProcedure");
  return lines;
}

// ReadFormLayout's result is not checked; each test looks only at the filled layout. The default
// path is what the notes' file must resolve to.
FormLayout Read(const QStringList& lines, const QString& path = QStringLiteral("/p/Main.pbf")) {
  FormLayout layout;
  ReadFormLayout(path, lines, &layout);
  return layout;
}

// Formats a rectangle as "x,y wxh"; for example x 10, y 20, width 100, height 25 gives "10,20
// 100x25", so a whole rectangle is compared as one string.
QString Rect(const LayoutRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x).arg(r.y).arg(r.width).arg(r.height); }

}  // namespace

TEST(LayoutExpression, IntegersAndTheirParts) {
  LayoutScope scope;
  // The keys are in upper case, and the cases below expect "width" and "Width" both to resolve to
  // 400.
  scope.names.insert(QStringLiteral("WIDTH"), 400);
  scope.names.insert(QStringLiteral("FORMWINDOWHEIGHT"), 280);
  // Handles calls the evaluator does not know itself. It gives 400 only for WindowWidth with
  // exactly "#Window_Main", and nothing for any other call, so MyWidth() and the two-argument
  // WindowWidth case are expected to give no value.
  scope.call = [](const QString& f, QStringView a) -> std::optional<qint64> {
    if (f == u"WINDOWWIDTH" && a == u"#Window_Main") return 400;
    return std::nullopt;
  };
  // Each case pairs an expression with its value, or nullopt where no value can be found. For
  // example "(width - 20) / 3" is 380 / 3 = 126, "10 / 4 * 4" is 2 * 4 = 8, and RGB(255, 0, 128)
  // is 255 + 128 * 65536 = 0x8000FF, with red in the low byte.
  const struct {
    const char* expr;
    std::optional<qint64> value;
  } cases[] = {
      {"10", 10},
      {" -5 ", -5},
      {"$1F", 31},
      {"%101", 5},
      {"width - 20", 380},
      {"Width-20", 380},  // names ignore letter case
      {"(width - 20) / 3", 126},
      {"10 + 2 * 3", 16},
      {"7 % 4", 3},
      {"FormWindowHeight - 95", 185},
      {"1.5 * 10", 15},
      {"10 / 4 * 4", 8},  // integer division first
      {"DesktopScaledX(120)", 120},
      {"DesktopScaledY(10 + 5)", 15},
      {"WindowWidth(#Window_Main) - 10", 390},
      {"RGB(255, 0, 128)", 0x8000FF},
      {"#PB_Ignore", kLayoutIgnore},
      {"10 / 0", std::nullopt},
      {"MyWidth()", std::nullopt},
      {"#MyConstant + 1", std::nullopt},
      {"height", std::nullopt},  // not defined here
      {"10 20", std::nullopt},
      {"", std::nullopt},
      {"(10", std::nullopt},
      {"WindowWidth(#Window_Main, #PB_Window_InnerCoordinate)", std::nullopt},
  };
  // On failure the expression is printed, so a broken case can be found without counting rows.
  for (const auto& c : cases) EXPECT_EQ(EvaluateInteger(QString::fromUtf8(c.expr), scope), c.value) << c.expr;
}

// EvaluateString takes no scope: a variable such as Title$ or a call such as Language() gives no
// value. Chr(9) and the ~"" escapes both yield a tab.
TEST(LayoutExpression, Strings) {
  const struct {
    const char* expr;
    std::optional<QString> value;
  } cases[] = {
      {"\"OK\"", QStringLiteral("OK")},
      {"\"\"", QString()},
      {"\"a\" + \"b\"", QStringLiteral("ab")},
      {"~\"Line\\nTab\\t\\\"q\\\"\"", QStringLiteral("Line\nTab\t\"q\"")},
      {"\"Quit\" + Chr(9) + \"Ctrl+Q\"", QStringLiteral("Quit\tCtrl+Q")},
      {"\"a\" +", std::nullopt},
      {"Language(\"Quit\")", std::nullopt},
      {"Title$", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(EvaluateString(QString::fromUtf8(c.expr)), c.value) << c.expr;
  // An expression with no value, here one with the variable Title$, is expected to come back from
  // ShownText as its source text.
  EXPECT_EQ(ShownText(u"Title$ + \"!\""), QStringLiteral("Title$ + \"!\""));
}

// Each case reads a one-gadget form whose procedure defaults are width 400 and height 300. So
// "width - 110" is 290 and "height - 35" is 265. #PB_Ignore gives x 0, and the size falls back to
// 100x25, which is also what an unplaced gadget keeps.
TEST(FormLayout, GeometryOfGadgets) {
  const struct {
    const char* line;
    const char* rect;  // as the form gives it
    bool placed;
    const char* note;  // "" for none
  } cases[] = {
      {"  ButtonGadget(#B, 10, 20, 100, 25, \"OK\")", "10,20 100x25", true, ""},
      {"  ButtonGadget(#B, width - 110, height - 35, 100, 25, \"OK\")", "290,265 100x25", true, ""},
      {"  ButtonGadget(#B, DesktopScaledX(10), DesktopScaledY(20), DesktopScaledX(80), 25, \"OK\")", "10,20 80x25", true, ""},
      {"  ButtonGadget(#B, #PB_Ignore, 5, #PB_Ignore, #PB_Ignore, \"OK\")", "0,5 100x25", true, ""},
      {"  ButtonGadget(#B, 10, GetTop(), 100, 25, \"OK\")", "0,0 100x25", false, "B: position not known (GetTop())"},
      {"  ButtonGadget(#B, 10, 10, #MyWidth, 25, \"OK\")", "0,0 100x25", false, "B: position not known (#MyWidth)"},
  };
  for (const auto& c : cases) {
    const FormLayout layout = Read(Form({QString::fromUtf8(c.line)}));
    ASSERT_EQ(layout.windows.size(), 1) << c.line;
    ASSERT_EQ(layout.windows[0].gadgets.size(), 1) << c.line;
    const LayoutGadget& g = layout.windows[0].gadgets[0];
    EXPECT_EQ(Rect(g.rect), QString::fromUtf8(c.rect)) << c.line;
    EXPECT_EQ(g.placed, c.placed) << c.line;
    EXPECT_EQ(g.line, 7) << c.line;
    // A note names the gadget without its "#" and quotes the argument that could not be evaluated.
    if (*c.note) {
      ASSERT_EQ(layout.notes.size(), 1) << c.line;
      EXPECT_EQ(layout.notes[0].text, QString::fromUtf8(c.note));
      EXPECT_EQ(layout.notes[0].line, 7);
      // The note's file is the absolute form of the path given to Read.
      EXPECT_EQ(layout.notes[0].file, QFileInfo(QStringLiteral("/p/Main.pbf")).absoluteFilePath());
    } else {
      EXPECT_TRUE(layout.notes.isEmpty()) << c.line;
    }
  }
}

TEST(FormLayout, WindowFromItsProcedure) {
  // The parameters' defaults size the window; a #PB_Any window is named by
  // its variable; an assignment the designer makes defines a name.
  const QStringList lines{
      QStringLiteral("Global Window_Tool"),
      QStringLiteral("Procedure OpenWindow_Tool(x = 50, y = 60, width = 320, height = 200)"),
      QStringLiteral("  Window_Tool = OpenWindow(#PB_Any, x, y, width, height, \"Tool\" + \" box\", #PB_Window_SystemMenu | #PB_Window_ScreenCentered)"),
      QStringLiteral("  SetWindowColor(Window_Tool, RGB(240, 240, 200))"),
      QStringLiteral("  FormWindowWidth = WindowWidth(Window_Tool)"),
      QStringLiteral("  Text_0 = TextGadget(#PB_Any, 10, 10, FormWindowWidth - 20, 20, \"Name:\")"),
      QStringLiteral("EndProcedure"),
      QStringLiteral("Procedure OpenWindow_About(x = 0, y = 0, width = 200, height = 100)"),
      QStringLiteral("  OpenWindow(#Window_About, x, y, width, height, ~\"About\\tme\")"),
      QStringLiteral("  ButtonGadget(#Button_Close, 10, 10, FormWindowWidth, 25, \"Close\")"),
      QStringLiteral("EndProcedure"),
  };
  const FormLayout layout = Read(lines);
  ASSERT_EQ(layout.windows.size(), 2);
  const WindowLayout& tool = layout.windows[0];
  EXPECT_EQ(tool.name, QStringLiteral("Window_Tool"));
  EXPECT_TRUE(tool.pbAny);
  EXPECT_EQ(tool.line, 3);
  EXPECT_EQ(Rect(tool.rect), QStringLiteral("50,60 320x200"));
  EXPECT_EQ(tool.title, QStringLiteral("Tool box"));
  EXPECT_EQ(tool.flags, (QStringList{QStringLiteral("#PB_Window_SystemMenu"), QStringLiteral("#PB_Window_ScreenCentered")}));
  EXPECT_EQ(tool.backColor, 0xC8F0F0);
  ASSERT_EQ(tool.gadgets.size(), 1);
  EXPECT_EQ(tool.gadgets[0].name, QStringLiteral("Text_0"));
  EXPECT_TRUE(tool.gadgets[0].pbAny);
  // FormWindowWidth was set from WindowWidth to 320, so the text gadget's width is 320 - 20 = 300.
  EXPECT_EQ(Rect(tool.gadgets[0].rect), QStringLiteral("10,10 300x20"));
  // A name one procedure defined means nothing in the next.
  const WindowLayout& about = layout.windows[1];
  EXPECT_EQ(about.name, QStringLiteral("Window_About"));
  EXPECT_EQ(about.title, QStringLiteral("About\tme"));
  ASSERT_EQ(about.gadgets.size(), 1);
  EXPECT_FALSE(about.gadgets[0].placed);
  ASSERT_EQ(layout.notes.size(), 1);
  EXPECT_EQ(layout.notes[0].text, QStringLiteral("Button_Close: position not known (FormWindowWidth)"));
  EXPECT_EQ(layout.notes[0].line, 10);
}

// Gadgets are stored in creation order, and each one's parent is an index into that list. Absolute
// rectangles add every parent's position. For example, String_Deep sits at 20,250 in Scroll_0,
// which sits at 10,120, giving 30,370.
TEST(FormLayout, ContainersTabsAndPanes) {
  const FormLayout layout = Read(Form({
      QStringLiteral("  ContainerGadget(#Container_0, 10, 10, 200, 100, #PB_Container_Raised)"),
      QStringLiteral("  ButtonGadget(#Button_In, 5, 5, 80, 25, \"In\")"),
      QStringLiteral("  CloseGadgetList()"),
      QStringLiteral("  PanelGadget(#Panel_0, 10, 120, 300, 150)"),
      QStringLiteral("  AddGadgetItem(#Panel_0, -1, \"General\")"),
      QStringLiteral("  CheckBoxGadget(#Check_A, 10, 10, 100, 20, \"A\")"),
      QStringLiteral("  AddGadgetItem(#Panel_0, -1, \"Advanced\")"),
      QStringLiteral("  ScrollAreaGadget(#Scroll_0, 0, 0, 200, 100, 400, 300, 10)"),
      QStringLiteral("  StringGadget(#String_Deep, 20, 250, 100, 20, \"deep\")"),
      QStringLiteral("  CloseGadgetList()"),
      QStringLiteral("  CloseGadgetList()"),
      QStringLiteral("  ListViewGadget(#List_Left, 0, 0, 0, 0)"),
      QStringLiteral("  EditorGadget(#Editor_Right, 0, 0, 0, 0)"),
      QStringLiteral("  SplitterGadget(#Splitter_0, 220, 10, 170, 107, #List_Left, #Editor_Right, #PB_Splitter_Vertical)"),
      QStringLiteral("  TextGadget(#Text_After, 10, 280, 100, 20, \"after\")"),
  }));
  ASSERT_EQ(layout.windows.size(), 1);
  const WindowLayout& w = layout.windows[0];
  const struct {
    const char* name;
    const char* parent;  // "" for the window
    int tab;
    // The absolute rectangle AbsoluteRect is expected to return, with no insets.
    const char* absolute;
  } cases[] = {
      {"Container_0", "", -1, "10,10 200x100"},
      {"Button_In", "Container_0", -1, "15,15 80x25"},
      {"Panel_0", "", -1, "10,120 300x150"},
      {"Check_A", "Panel_0", 0, "20,130 100x20"},
      {"Scroll_0", "Panel_0", 1, "10,120 200x100"},
      {"String_Deep", "Scroll_0", -1, "30,370 100x20"},
      {"List_Left", "Splitter_0", -1, "220,10 81x107"},
      {"Editor_Right", "Splitter_0", -1, "308,10 82x107"},
      {"Splitter_0", "", -1, "220,10 170x107"},
      {"Text_After", "", -1, "10,280 100x20"},
  };
  // The splitter's two panes are counted as gadgets of their own, so all ten names must be
  // present.
  ASSERT_EQ(w.gadgets.size(), std::size(cases));
  for (const auto& c : cases) {
    // A gadget is found by name; index stays -1 if the name is missing, which the next assertion
    // catches.
    int index = -1;
    for (int i = 0; i < w.gadgets.size(); ++i)
      if (w.gadgets[i].name == QLatin1String(c.name)) index = i;
    ASSERT_GE(index, 0) << c.name;
    const LayoutGadget& g = w.gadgets[index];
    // A negative parent means the gadget sits directly on the window, shown here as an empty name.
    EXPECT_EQ(g.parent < 0 ? QString() : w.gadgets[g.parent].name, QString::fromUtf8(c.parent)) << c.name;
    // The tab is the panel page open when the gadget was created: 0 after "General", 1 after
    // "Advanced", and -1 outside any panel.
    EXPECT_EQ(g.tab, c.tab) << c.name;
    EXPECT_EQ(Rect(AbsoluteRect(w, index)), QString::fromUtf8(c.absolute)) << c.name;
  }
  // Index 2 is Panel_0, whose items are its tab titles. Index 4 is Scroll_0, whose values are the
  // three arguments after its geometry.
  EXPECT_EQ(w.gadgets[2].items, (QStringList{QStringLiteral("General"), QStringLiteral("Advanced")}));
  EXPECT_EQ(w.gadgets[4].values, (QList<int>{400, 300, 10}));
  // A picture's panel insets move what a panel holds, and only that.
  LayoutInsets insets;
  insets.panelLeft = 2;
  insets.panelTop = 24;
  // Check_A is index 3, inside the panel: 20 + 2 = 22 and 130 + 24 = 154.
  EXPECT_EQ(Rect(AbsoluteRect(w, 3, insets)), QStringLiteral("22,154 100x20"));
  // Button_In is index 1, inside a container, so the panel insets leave it at 15,15.
  EXPECT_EQ(Rect(AbsoluteRect(w, 1, insets)), QStringLiteral("15,15 80x25"));
}

TEST(FormLayout, MenuToolBarAndStatusBar) {
  const FormLayout layout = Read(Form({
      QStringLiteral("  CreateMenu(0, WindowID(#Window_Main))"),
      QStringLiteral("  MenuTitle(\"File\")"),
      QStringLiteral("  MenuItem(#MenuItem_Open, \"Open\" + Chr(9) + \"Ctrl+O\")"),
      QStringLiteral("  OpenSubMenu(\"Recent\")"),
      QStringLiteral("  MenuItem(#MenuItem_Recent, \"Last\")"),
      QStringLiteral("  CloseSubMenu()"),
      QStringLiteral("  MenuBar()"),
      QStringLiteral("  MenuItem(#MenuItem_Quit, \"Quit\")"),
      QStringLiteral("  MenuTitle(\"Help\")"),
      QStringLiteral("  CreateToolBar(0, WindowID(#Window_Main))"),
      QStringLiteral("  ToolBarImageButton(#Toolbar_Open, ImageID(#Img_Open))"),
      QStringLiteral("  ToolBarSeparator()"),
      QStringLiteral("  ToolBarStandardButton(#Toolbar_Save, #PB_ToolBarIcon_Save)"),
      QStringLiteral("  ToolBarToolTip(0, #Toolbar_Save, \"Save\")"),
      QStringLiteral("  CreateStatusBar(0, WindowID(#Window_Main))"),
      QStringLiteral("  AddStatusBarField(120)"),
      QStringLiteral("  AddStatusBarField(#PB_Ignore)"),
      QStringLiteral("  StatusBarText(0, 1, \"Ready\")"),
      QStringLiteral("  AddStatusBarField(100)"),
      QStringLiteral("  StatusBarProgress(0, 2, 30, 0, 0, 60)"),
      QStringLiteral("  AddStatusBarField(80)"),
      QStringLiteral("  StatusBarImage(0, 3, ImageID(#Img_Open))"),
      QStringLiteral("  AddStatusBarField(80)"),
      QStringLiteral("  StatusBarProgress(0, 4, 25)"),
  }));
  ASSERT_EQ(layout.windows.size(), 1);
  const WindowLayout& w = layout.windows[0];
  QStringList menu;
  // Each entry is flattened to kind:level:name:text. In the expected list, kind 0 is a title, 1 an
  // item, 2 a bar, 3 a submenu opening and 4 its closing.
  for (const LayoutMenuEntry& e : w.menu)
    menu.append(QStringLiteral("%1:%2:%3:%4").arg(int(e.kind)).arg(e.level).arg(e.name, e.text));
  // Entries inside OpenSubMenu are at level 1. Titles, submenus and bars carry no name.
  EXPECT_EQ(menu, (QStringList{QStringLiteral("0:0::File"), QStringLiteral("1:0:MenuItem_Open:Open\tCtrl+O"),
                               QStringLiteral("3:0::Recent"), QStringLiteral("1:1:MenuItem_Recent:Last"),
                               QStringLiteral("4:0::"), QStringLiteral("2:0::"), QStringLiteral("1:0:MenuItem_Quit:Quit"),
                               QStringLiteral("0:0::Help")}));
  EXPECT_EQ(w.menu[1].line, 9);
  ASSERT_EQ(w.toolBar.size(), 3);
  EXPECT_EQ(w.toolBar[0].name, QStringLiteral("Toolbar_Open"));
  // A button's image is an index into the window's images list, -1 for none.
  ASSERT_GE(w.toolBar[0].image, 0);
  EXPECT_EQ(w.images[w.toolBar[0].image].constant, QStringLiteral("#Img_Open"));
  EXPECT_TRUE(w.toolBar[1].separator);
  EXPECT_EQ(w.toolBar[2].standard, QStringLiteral("#PB_ToolBarIcon_Save"));
  EXPECT_EQ(w.toolBar[2].toolTip, QStringLiteral("Save"));
  ASSERT_EQ(w.statusBar.size(), 5);
  EXPECT_EQ(w.statusBar[0].width, 120);
  // A field added with #PB_Ignore has width -1.
  EXPECT_EQ(w.statusBar[1].width, -1);
  EXPECT_EQ(w.statusBar[1].text, QStringLiteral("Ready"));
  EXPECT_FALSE(w.statusBar[1].progress);
  EXPECT_EQ(w.statusBar[1].image, -1);
  // A progress field with its range, one with the default range, and an
  // image field showing the toolbar's image.
  EXPECT_TRUE(w.statusBar[2].progress);
  EXPECT_EQ(w.statusBar[2].value, 30);
  EXPECT_EQ(w.statusBar[2].minimum, 0);
  EXPECT_EQ(w.statusBar[2].maximum, 60);
  // Both references to #Img_Open share one images entry, so the status field and the toolbar
  // button hold the same index.
  EXPECT_EQ(w.statusBar[3].image, w.toolBar[0].image);
  EXPECT_TRUE(w.statusBar[4].progress);
  EXPECT_EQ(w.statusBar[4].value, 25);
  // StatusBarProgress given only a value keeps the default maximum of 100.
  EXPECT_EQ(w.statusBar[4].maximum, 100);
}

TEST(FormLayout, ItemsColoursFontsAndImages) {
  // Images and fonts are loaded above the procedure or in a DataSection
  // below it; the form names image files relative to its own folder.
  QStringList lines{
      QStringLiteral("UsePNGImageDecoder()"),
      QStringLiteral("LoadFont(#Font_Title, \"Arial\", 14, #PB_Font_Bold | #PB_Font_Italic)"),
      QStringLiteral("LoadImage(#Img_Logo, \"images\\logo.png\")"),
      QStringLiteral("Img_Go = CatchImage(#PB_Any, ?Img_Go)"),
  };
  // The gadgets are indexed 0 to 7 in order: list icon, combo box, title text, logo image, Go
  // button, empty image, hyperlink and tree.
  lines += Form({
      QStringLiteral("  ListIconGadget(#List_Files, 10, 10, 300, 100, \"Name\", 150, #PB_ListIcon_GridLines)"),
      QStringLiteral("  AddGadgetColumn(#List_Files, 1, \"Size\", 80)"),
      QStringLiteral("  ComboBoxGadget(#Combo_Mode, 10, 120, 100, 25)"),
      QStringLiteral("  AddGadgetItem(#Combo_Mode, -1, \"Fast\")"),
      QStringLiteral("  AddGadgetItem(#Combo_Mode, -1, \"Thorough\")"),
      QStringLiteral("  TextGadget(#Text_Title, 10, 150, 200, 25, \"Title\")"),
      QStringLiteral("  SetGadgetColor(#Text_Title, #PB_Gadget_FrontColor, RGB(255, 0, 0))"),
      QStringLiteral("  SetGadgetColor(#Text_Title, #PB_Gadget_BackColor, $00FF00)"),
      QStringLiteral("  SetGadgetFont(#Text_Title, FontID(#Font_Title))"),
      QStringLiteral("  ImageGadget(#Image_Logo, 220, 120, 64, 64, ImageID(#Img_Logo))"),
      QStringLiteral("  ButtonImageGadget(#Button_Go, 300, 120, 32, 32, ImageID(Img_Go))"),
      QStringLiteral("  ImageGadget(#Image_None, 300, 160, 32, 32, 0)"),
      QStringLiteral("  HyperLinkGadget(#Link_Home, 10, 180, 100, 20, \"Home\", RGB(0, 0, 255), #PB_HyperLink_Underline)"),
      QStringLiteral("  TreeGadget(#Tree_Files, 10, 210, 200, 100)"),
      QStringLiteral("  AddGadgetItem(#Tree_Files, -1, \"Projects\", 0, 0)"),
      QStringLiteral("  AddGadgetItem(#Tree_Files, -1, \"Demo\", 0, 1)"),
      QStringLiteral("  AddGadgetItem(#Tree_Files, -1, \"Forms\", 0, 1 + 1)"),
      QStringLiteral("  AddGadgetItem(#Tree_Files, -1, \"Trash\")"),
  });
  // The label Img_Go is the one CatchImage names with ?Img_Go, which ties that image to go.png.
  lines << QStringLiteral("DataSection") << QStringLiteral("  Img_Go: : IncludeBinary \"go.png\"")
        << QStringLiteral("EndDataSection");
  // This form lies in /p/forms, so go.png resolves to /p/forms/go.png.
  const FormLayout layout = Read(lines, QStringLiteral("/p/forms/Main.pbf"));
  ASSERT_EQ(layout.windows.size(), 1);
  const WindowLayout& w = layout.windows[0];
  ASSERT_EQ(w.gadgets.size(), 8);
  const LayoutGadget& list = w.gadgets[0];
  ASSERT_EQ(list.columns.size(), 2);
  EXPECT_EQ(list.columns[0].title, QStringLiteral("Name"));
  EXPECT_EQ(list.columns[0].width, 150);
  EXPECT_EQ(list.columns[1].title, QStringLiteral("Size"));
  EXPECT_EQ(list.flags, QStringList{QStringLiteral("#PB_ListIcon_GridLines")});
  EXPECT_EQ(w.gadgets[1].items, (QStringList{QStringLiteral("Fast"), QStringLiteral("Thorough")}));
  const LayoutGadget& title = w.gadgets[2];
  // RGB(255, 0, 0) is 0x0000FF; a $00FF00 literal is taken as written.
  EXPECT_EQ(title.frontColor, 0x0000FF);
  EXPECT_EQ(title.backColor, 0x00FF00);
  EXPECT_EQ(title.font.name, QStringLiteral("Arial"));
  EXPECT_EQ(title.font.size, 14);
  EXPECT_TRUE(title.font.bold);
  EXPECT_TRUE(title.font.italic);
  ASSERT_GE(w.gadgets[3].image, 0);
  // A LoadImage file keeps its text as written, backslash included.
  EXPECT_EQ(w.images[w.gadgets[3].image].file, QStringLiteral("images\\logo.png"));
  ASSERT_GE(w.gadgets[4].image, 0);
  EXPECT_EQ(w.images[w.gadgets[4].image].file, QStringLiteral("go.png"));
  EXPECT_EQ(w.images[w.gadgets[4].image].path, QFileInfo(QStringLiteral("/p/forms/go.png")).absoluteFilePath());
  // An image argument of 0 gives no image, index -1.
  EXPECT_EQ(w.gadgets[5].image, -1);
  // RGB(0, 0, 255) is 255 * 65536 = 0xFF0000.
  EXPECT_EQ(w.gadgets[6].linkColor, 0xFF0000);
  EXPECT_EQ(w.gadgets[6].text, QStringLiteral("Home"));
  // A tree's items with their sub-levels; an item without one is a root.
  EXPECT_EQ(w.gadgets[7].items, (QStringList{"Projects", "Demo", "Forms", "Trash"}));
  // "1 + 1" is evaluated to level 2. The item added without a level argument gets 0.
  EXPECT_EQ(w.gadgets[7].itemLevels, (QList<int>{0, 1, 2, 0}));
}

// The button's width is 100 + 50 = 150, evaluated across the joined lines.
TEST(FormLayout, StatementsOverSeveralLines) {
  // A line that ends in a comma or an operator goes on in the next; the
  // object keeps the line it starts on.
  const FormLayout layout = Read(Form({
      QStringLiteral("  ButtonGadget(#Button_Long, 10,"),
      QStringLiteral("               20, 100 +"),
      QStringLiteral("               50, 25, \"Long\")"),
      QStringLiteral("  ; ButtonGadget(#Button_Comment, 1, 1, 1, 1, \"no\")"),
      QStringLiteral("  TextGadget(#Text_Semi, 1, 2, 3, 4, \"a;b\") ; a comment"),
  }));
  ASSERT_EQ(layout.windows.size(), 1);
  const WindowLayout& w = layout.windows[0];
  ASSERT_EQ(w.gadgets.size(), 2);
  EXPECT_EQ(Rect(w.gadgets[0].rect), QStringLiteral("10,20 150x25"));
  EXPECT_EQ(w.gadgets[0].line, 7);
  EXPECT_EQ(w.gadgets[1].text, QStringLiteral("a;b"));
  EXPECT_EQ(w.gadgets[1].line, 11);
}

TEST(FormLayout, FormWithoutWindowGivesNone) {
  // Code outside a window (an include of the developer's) adds no window
  // and no gadget, however many creating calls it makes.
  const FormLayout layout = Read({QStringLiteral("ButtonGadget(#B, 1, 2, 3, 4, \"x\")"),
                                  QStringLiteral("AddGadgetItem(#B, -1, \"y\")"), QStringLiteral("CloseGadgetList()"),
                                  QStringLiteral("MenuItem(#M, \"m\")"), QStringLiteral("StatusBarText(0, 0, \"s\")")});
  // Without an OpenWindow procedure, every call in these lines is ignored, and none of them adds a
  // note.
  EXPECT_TRUE(layout.windows.isEmpty());
  EXPECT_TRUE(layout.notes.isEmpty());
}

// Gadget indices are 0 for the combo box, 1 and 2 for the panes, and 3 for the splitter. With
// state 40 the left pane is 40 wide, and the right one starts at 220 + 40 + 7 = 267 with width 170
// - 40 - 7 = 123. State 500 is held at 170 - 7 = 163, leaving the right pane 0 wide at 390.
TEST(FormLayout, StateSetAfterCreation) {
  // SetGadgetState picks a combo box's shown item and a splitter's first
  // pane size; a state past the splitter's room is held within it.
  const struct {
    // The line added after the splitter, or "" to add none.
    const char* state;
    const char* left;
    const char* right;
    // The combo box's expected state, -1 when no SetGadgetState names it.
    int comboState;
  } cases[] = {
      {"", "220,10 81x107", "308,10 82x107", -1},
      {"  SetGadgetState(#Splitter_0, 40)", "220,10 40x107", "267,10 123x107", -1},
      {"  SetGadgetState(#Splitter_0, 500)", "220,10 163x107", "390,10 0x107", -1},
      {"  SetGadgetState(#Combo_0, 1)", "220,10 81x107", "308,10 82x107", 1},
  };
  {
    const FormLayout checks = Read(Form({QStringLiteral("  CheckBoxGadget(#Check_On, 10, 10, 100, 20, \"On\")"),
                                         QStringLiteral("  SetGadgetState(#Check_On, #PB_Checkbox_Checked)"),
                                         QStringLiteral("  CheckBoxGadget(#Check_Off, 10, 40, 100, 20, \"Off\")"),
                                         QStringLiteral("  SetGadgetState(#Check_Off, #PB_Checkbox_Unchecked)")}));
    ASSERT_EQ(checks.windows.size(), 1);
    // #PB_Checkbox_Checked gives state 1 and #PB_Checkbox_Unchecked gives state 0.
    EXPECT_EQ(checks.windows[0].gadgets[0].state, 1);
    EXPECT_EQ(checks.windows[0].gadgets[1].state, 0);
  }
  for (const auto& c : cases) {
    QStringList body{QStringLiteral("  ComboBoxGadget(#Combo_0, 10, 10, 100, 25)"),
                     QStringLiteral("  AddGadgetItem(#Combo_0, -1, \"a\")"), QStringLiteral("  AddGadgetItem(#Combo_0, -1, \"b\")"),
                     QStringLiteral("  ListViewGadget(#List_Left, 0, 0, 0, 0)"), QStringLiteral("  EditorGadget(#Editor_Right, 0, 0, 0, 0)"),
                     QStringLiteral("  SplitterGadget(#Splitter_0, 220, 10, 170, 107, #List_Left, #Editor_Right, #PB_Splitter_Vertical)")};
    // The case with no state line shows the defaults: an even split of 81 and 82 and an unset
    // combo box.
    if (*c.state) body.append(QString::fromUtf8(c.state));
    const FormLayout layout = Read(Form(body));
    ASSERT_EQ(layout.windows.size(), 1);
    const WindowLayout& w = layout.windows[0];
    EXPECT_EQ(Rect(AbsoluteRect(w, 1)), QString::fromUtf8(c.left)) << c.state;
    EXPECT_EQ(Rect(AbsoluteRect(w, 2)), QString::fromUtf8(c.right)) << c.state;
    EXPECT_EQ(w.gadgets[0].state, c.comboState) << c.state;
  }
}
