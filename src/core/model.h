#pragma once
// The project data model: every list, record list, set and scalar that the
// passes of a generation run and the front ends share. One instance is owned
// by each front end (GUI or CLI); passes are free functions over it.

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>

#include "core/nameset.h"

namespace hw {

struct Gadget {
  QString Name;  // constant without "#", window-prefixed
  QString Type;  // creating command, upper case ("BUTTONGADGET")
};

struct Image {
  QString Name;  // constant with its "#"
  QString File;  // file name between the quotes of the loading call
};

struct Font {
  QString Name;  // first argument of the LoadFont call, as written
  QString Line;  // the whole source line
};

// A variable of a form file whose object was created with #PB_Any. The
// generated CommonFile.pb declares it again so code written against the
// variable keeps working.
struct FormVariable {
  QString Name;          // the variable as the form writes it
  QString Constant;      // "#Img_0" for an image; empty for a window or gadget
  qsizetype Line = -1;   // FormCode line of the converted creating call
  bool Kept = false;     // several objects or a colliding name: stays #PB_Any
};

// A common file as a run read it: where it was found and its bytes.
struct ReadForm {
  QString path;
  QByteArray bytes;
};

struct Rename {
  QString OldName;
  QString NewName;
  int Kind = 0;  // object kind 1..6
};

// What an object looks like in the form code apart from its name, so that an
// object renamed in the designer can be recognised on the next run.
struct Fingerprint {
  int Kind = 0;    // object kind 1..6
  QString Name;    // the constant, as its object list holds it
  QString Window;  // the window whose prefix the constant carries; empty for a window
  // A gadget's creating command with the arguments after the constant
  // ("ButtonGadget(10, 10, 80, 25, \"OK\")"), likewise a menu item's or toolbar
  // button's (the text or image) followed by its tooltip
  // (" ToolBarToolTip(\"New\")"), a window's title; empty for menus, status
  // bars and toolbars.
  QString Text;

  bool operator==(const Fingerprint&) const = default;
};

// Object kinds, in the order the constant check examines them.
enum ObjectKind { KindWindow = 1, KindMenu, KindMenuItem, KindStatusBar, KindToolBar, KindGadget };

// Byte-order-mark / text format codes shared by the reader, the writer and
// the Main.pb probe.
enum FormatCode {
  FormatNotFound = 0,
  FormatUnreadable = -1,  // the probe only: something is there but cannot be read
  FormatAscii = 24,
  FormatUtf8 = 2,
  FormatUtf16LE = 25,
  FormatUtf16BE = 4,
  FormatUtf32LE = 5,
  FormatUtf32BE = 6,
};

// The seven generation switches, in project-file order.
enum SwitchIndex {
  SwParend = 0,
  SwPBIgnore,
  SwMultilang,
  SwImageInclude,
  SwImageNull,
  SwUtf8,
  SwMacMenuEvents,
  SwitchCount
};
using Switches = std::array<int, SwitchCount>;
extern const std::array<const char*, SwitchCount> kSwitchKeys;
Switches DefaultSwitches();  // 1 1 0 0 0 1 1

// A map from language key to text that remembers the order in which keys
// were first added, so the catalog and the loader's data lines come out in a
// stable, diff-friendly order.
class LanguageMap {
 public:
  bool contains(const QString& key) const { return values_.contains(key); }
  QString value(const QString& key) const { return values_.value(key); }
  void insert(const QString& key, const QString& value);
  qsizetype size() const { return keys_.size(); }
  const QStringList& keys() const { return keys_; }  // insertion order
  void clear() { keys_.clear(); values_.clear(); }

 private:
  QStringList keys_;
  QHash<QString, QString> values_;
};

struct Model {
  // Project state.
  QString ProjectFile = QStringLiteral("project.pbm");
  bool ProjectNamed = false;
  bool ProjectSaved = true;
  QString LastPath;
  Switches Switch = DefaultSwitches();
  int OutputFormat = FormatUtf8;
  QStringList CommonFileList;  // the project's common files, display order

  bool ProjectHasFiles = false;  // the loaded project file has a [FILES] section
  // XXH64 of the project file's bytes the project lists were last read
  // from; 0 once a run has set them from its own objects.
  quint64 LoadedProjectHash = 0;

  // Run lists.
  QStringList CommonFiles;
  QStringList IncludeFiles;
  QStringList FormCode;
  // Per FormCode line: whether it comes from a form-designer file, the
  // index in CommonFiles of the file it comes from, and the window prefix
  // the prefix pass had set for it.
  QList<bool> FormDesignerLines;
  QList<int> FormLineFiles;
  // Per FormCode line: its number in its file on the disk, from 1 (0 for
  // the lines the run adds between procedures).
  QList<int> FormLineNumbers;
  QStringList FormLineWindows;
  QList<FormVariable> FormVariables;
  QStringList FormVariablesCode;
  // Declarations a form keeps for the event procedures it calls, followed
  // by a separator block; empty when there are none.
  QStringList FormDeclarationsCode;
  // The designer's code for a gadget or menu item (upper-case constant):
  // the lines of its Case in the form's events procedure.
  QHash<QString, QStringList> DesignerEventCode;
  QStringList ConstantsCode;
  QStringList ImagesCode;
  QStringList FontsCode;
  QStringList Windows;
  QStringList Menus;
  QStringList MenuItems;
  QStringList StatusBars;
  QStringList ToolBars;
  QList<Gadget> Gadgets;
  QList<Image> Images;
  QList<Font> Fonts;
  QStringList CommonFileCode;
  QStringList MainCode;
  QStringList EventMainCode;
  QStringList EventWindowCode;
  QStringList EventMenuCode;
  QStringList EventGadgetCode;
  // An event file kept as the bytes it was read from while no pass needed
  // its lines (core/eventtext.h); its list above is empty meanwhile.
  QByteArray EventMenuBytes;
  QByteArray EventGadgetBytes;
  QByteArray EventWindowBytes;
  QStringList LoadLanguageCode;
  // Files of the project loaded above whose bytes do not match their
  // byte-order mark: they are left as they are.
  QStringList MarkMismatches;
  QStringList IncludeCode;
  // What each file the run bases a new version on held when it was read
  // (ReadStatus and ContentHash, see output/writeplan.h): a missing file
  // is "" and an unreadable one is never noted. The commit replaces a file
  // only while it still holds that.
  QHash<QString, QByteArray> ReadHashes;
  // The common files this run read, in project order; the run's history
  // entry keeps a copy, so that the next run can show where objects were.
  QList<ReadForm> FormsRead;
  LanguageMap Language;
  QList<Fingerprint> Fingerprints;  // of this run's objects, in collection order

  // Previous completed run, as stored in the project file.
  QStringList ProjectWindows;
  QStringList ProjectMenus;
  QStringList ProjectMenuItems;
  QStringList ProjectStatusBars;
  QStringList ProjectToolBars;
  QStringList ProjectGadgets;
  QList<Fingerprint> ProjectFingerprints;

  // Constant-check work lists.
  QStringList PreviousConstants;
  QStringList CurrentConstants;
  QStringList ReplaceOldEntries;
  QStringList ReplaceNewEntries;
  QList<Rename> Renames;
  // Form variables that follow this run's bindings: upper-case old name ->
  // new name (set in Step 3).
  QHash<QString, QString> VariableRenames;
  // Pairs of ReplaceOldEntries and ReplaceNewEntries that the fingerprints
  // propose for the kind being checked; offered, never applied unasked.
  QList<Rename> SuggestedRenames;

  // Interpreter command sets (upper-case keys) and the user gadget list.
  QStringList UserGadgets;
  NameSet ObjectCommands;
  NameSet GadgetCommands;

  bool sw(SwitchIndex i) const { return Switch[i] != 0; }
  // The previous run's list of an object kind (1..6); any other kind gives
  // the gadget list.
  QStringList& ProjectList(int kind);
  const QStringList& ProjectList(int kind) const;
  QString projectFolder() const;  // up to and including the last "/"
  QStringList gadgetNames() const;
};

// Clears every run list, the fingerprints included (not the project lists,
// the check lists, Renames, UserGadgets or the command sets).
void RunReset(Model& m);
// Clears the common-file list and every project, check and binding list.
void ProjectReset(Model& m);
// Copies the current object lists and fingerprints into the project lists.
void RunCommit(Model& m);
// Builds ObjectCommands and GadgetCommands from the built-in tables and
// UserGadgets.
void BuildCommandSets(Model& m);

// Version texts.
extern const char kProgramName[];
extern const char kVersionText[];   // "Hookwright v1.08"
extern const char kRevisionText[];  // "Rev. 425181"
QString AboutText();

}  // namespace hw
