/*
 * Checks a PureBasic program by its text alone. A Checker gets a loader that turns a file name
 * into lines. Run reads the main file and, depth first, each file it includes once, blanking
 * strings and comments and splitting lines at ':' into statements. A first pass over all files
 * gathers every declared constant, label, procedure, macro, collection and prototype-typed
 * variable, so a name counts as defined wherever in the program it appears. A second pass walks
 * each file with a stack of open blocks, checking block balance, constants, label addresses, calls
 * and creating calls. CheckProgram and CheckProgramTexts differ only in the loader they hand over.
 */
#include "programcheck.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <functional>

#include "core/commandtables.h"
#include "core/filesystem.h"
#include "core/textio.h"
#include "interpreter/formcodecheck.h"

namespace hwtest {
namespace {

// Built-in commands that generated programs, designer forms and the test
// fixtures call, besides the object commands of the interpreter's tables.
const char* const kBuiltinCommands[] = {
    // Windows and events
    "OpenWindow", "CloseWindow", "WindowID", "IsWindow", "HideWindow", "WindowWidth", "WindowHeight", "WindowX",
    "WindowY", "ResizeWindow", "SetWindowTitle", "GetWindowTitle", "SetActiveWindow", "GetActiveWindow",
    "StickyWindow", "SetWindowState", "GetWindowState", "SetWindowColor", "DisableWindow", "WindowEvent",
    "WaitWindowEvent", "EventWindow", "EventGadget", "EventMenu", "EventType", "EventData", "EventTimer",
    "PostEvent", "BindEvent", "BindGadgetEvent", "BindMenuEvent", "UnbindEvent", "UnbindGadgetEvent",
    "UnbindMenuEvent", "AddWindowTimer", "RemoveWindowTimer", "AddKeyboardShortcut", "RemoveKeyboardShortcut",
    "UseGadgetList", "CreateGadgetList", "MessageRequester", "InputRequester", "OpenFileRequester",
    "SaveFileRequester", "PathRequester", "SelectedFilePattern", "NextSelectedFileName",
    // Gadgets, menus, toolbars and status bars beyond the interpreter's tables
    "WebViewGadget", "ScintillaGadget", "CreateImageMenu", "MenuTitle", "MenuItem", "MenuBar", "OpenSubMenu",
    "CloseSubMenu", "ToolBarButton", "ToolBarSeparator", "AddStatusBarField", "StatusBarText",
    "SetGadgetItemImage",
    // Images and fonts
    "LoadImage", "CatchImage", "CreateImage", "FreeImage", "IsImage", "ImageID", "ImageWidth", "ImageHeight",
    "CopyImage", "ResizeImage", "GrabImage", "SaveImage", "UsePNGImageDecoder", "UseJPEGImageDecoder",
    "UseJPEG2000ImageDecoder", "UseTIFFImageDecoder", "UseTGAImageDecoder", "UseGIFImageDecoder",
    "UsePNGImageEncoder", "UseJPEGImageEncoder", "LoadFont", "FontID", "IsFont", "FreeFont", "StartDrawing",
    "StopDrawing", "ImageOutput", "DrawImage", "DrawText", "Box", "Line", "RGB", "RGBA", "Red", "Green", "Blue",
    // Strings and numbers
    "Str", "StrF", "StrD", "StrU", "Val", "ValF", "ValD", "Len", "Left", "Right", "Mid", "Trim", "LTrim", "RTrim",
    "LCase", "UCase", "FindString", "ReplaceString", "CountString", "StringField", "Chr", "Asc", "Hex", "Bin",
    "Space", "LSet", "RSet", "ReverseString", "InsertString", "RemoveString", "FormatDate", "Date", "Random",
    "Abs", "Int", "Round", "Min", "Max", "Pow", "Sqr", "Mod", "PeekS", "PokeS", "PeekI", "PokeI", "PeekA",
    "PokeA", "PeekB", "PokeB", "PeekW", "PokeW", "PeekL", "PokeL", "PeekC", "PokeC", "AllocateMemory",
    "FreeMemory", "CopyMemory", "MemorySize", "StringByteLength", "UTF8", "Ascii", "Unicode",
    // Files, preferences, program
    "ReadFile", "OpenFile", "CreateFile", "CloseFile", "ReadString", "WriteString", "WriteStringN", "Eof", "Lof",
    "ReadStringFormat", "WriteStringFormat", "FileSize", "GetFilePart", "GetPathPart", "GetExtensionPart",
    "GetCurrentDirectory", "SetCurrentDirectory", "GetHomeDirectory", "GetTemporaryDirectory", "ExamineDirectory",
    "NextDirectoryEntry", "DirectoryEntryName", "DirectoryEntryType", "FinishDirectory", "CreateDirectory",
    "DeleteFile", "CopyFile", "RenameFile", "OpenPreferences", "CreatePreferences", "ClosePreferences",
    "PreferenceGroup", "ReadPreferenceString", "ReadPreferenceLong", "ReadPreferenceInteger",
    "WritePreferenceString", "WritePreferenceLong", "WritePreferenceInteger", "ProgramParameter",
    "CountProgramParameters", "RunProgram", "ProgramFilename", "Delay", "ElapsedMilliseconds", "CreateThread",
    "WaitThread", "IsThread", "CreateMutex", "LockMutex", "UnlockMutex", "CreateSemaphore", "SignalSemaphore",
    "WaitSemaphore", "SetClipboardText", "GetClipboardText", "OpenConsole", "PrintN", "Print", "Input",
    // Lists and maps
    "ClearList", "AddElement", "InsertElement", "DeleteElement", "FirstElement", "LastElement", "NextElement",
    "PreviousElement", "ListSize", "ResetList", "SelectElement", "ListIndex", "SortList", "ClearMap", "AddMapElement",
    "FindMapElement", "DeleteMapElement", "MapSize", "MapKey", "ResetMap", "NextMapElement", "ArraySize",
    "SortArray", "FreeArray", "FreeList", "FreeMap", "CopyArray", "CopyList", "CopyMap", "InitializeStructure",
    "ClearStructure", "ResetStructure", "CopyStructure", "AllocateStructure", "FreeStructure",
};

// Words that take parentheses without being calls.
const char* const kKeywords[] = {
    "If", "ElseIf", "While", "Until", "Select", "Case", "Not", "And", "Or", "XOr", "ProcedureReturn", "Debug",
    "Bool", "Defined", "SizeOf", "OffsetOf", "TypeOf", "Subsystem", "Protected", "Global", "Shared", "Static",
    "Define", "Dim", "ReDim", "NewList", "NewMap", "Array", "List", "Map", "For", "ForEach", "To", "Step", "With",
    "Data", "CompilerIf", "CompilerElseIf", "CompilerSelect", "CompilerCase", "CompilerError", "CompilerWarning",
    "End", "Swap", "Assert", "CallDebugger", "UndefineMacro", "Goto", "Gosub", "Return", "Threaded",
};

// PureBasic's own constants that do not begin with "PB_".
const char* const kBuiltinConstants[] = {
    "True", "False", "Null", "CRLF$", "LF$", "CR$", "TAB$", "Empty$", "DQUOTE$", "DOUBLEQUOTE$", "ESC$", "BS$",
    "NUL$", "FF$", "VT$", "Black", "White", "Red", "Green", "Blue", "Yellow", "Gray", "PI", "E",
};

// The kinds of objects creating calls number on their own.
const struct {
  const char* command;
  // The kind is both the word in the fault text and the prefix of the duplicate key in
  // CheckCreatingCall, so a window and a gadget may share a constant while two images may not.
  const char* kind;
} kCreatingCalls[] = {
    {"OpenWindow", "window"},          {"CreateMenu", "menu"},       {"CreatePopupMenu", "menu"},
    {"CreateImageMenu", "menu"},       {"CreatePopupImageMenu", "menu"}, {"CreateToolBar", "toolbar"},
    {"CreateStatusBar", "status bar"}, {"LoadImage", "image"},        {"CatchImage", "image"},
    {"CreateImage", "image"},          {"LoadFont", "font"},         {"WebViewGadget", "gadget"},
    {"ScintillaGadget", "gadget"},
};

// Tables and sizes are paired by position, so sizes needs one entry per table. Entries are
// upper-cased for case-insensitive lookup. Empty entries are skipped: hw::kGadgetCommands ends at
// an empty entry (the constructor's loop stops there), and std::size counts that entry.
QSet<QString> UpperSet(std::initializer_list<const char* const*> tables, std::initializer_list<size_t> sizes) {
  QSet<QString> set;
  auto size = sizes.begin();
  for (const char* const* table : tables) {
    for (size_t i = 0; i < *size; ++i)
      if (*table[i]) set.insert(QString::fromLatin1(table[i]).toUpper());
    ++size;
  }
  return set;
}

// '$' is no word character here; Words attaches a trailing '$' itself.
bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// The line without its comment and with the contents of strings and
// character literals blanked, so that neither is read as code.
QString CodeOf(const QString& line) {
  // Each quote is kept and everything between is blanked, so the '(' or '#' inside "Title:
  // #NoConstant, Call()" is never read as a call or constant. A ';' inside a string does not end
  // the line, because the inner loop consumes the string before the break is tested.
  QString out;
  out.reserve(line.size());
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (c == u';') break;
    if (c == u'"' || c == u'\'') {
      // A '~' right before a double quote opens an escaped string, in which a backslash also takes
      // the next character, so the inner quotes of ~"Say \"Hi()\"" do not end it; each such pair
      // becomes one blank.
      const bool escaped = c == u'"' && i > 0 && line[i - 1] == u'~';
      out.append(c);
      qsizetype j = i + 1;
      for (; j < line.size() && line[j] != c; ++j) {
        if (escaped && line[j] == u'\\') ++j;
        out.append(u' ');
      }
      // An unclosed string is blanked to the end of the line and gets no closing quote.
      if (j < line.size()) out.append(c);
      // j stands on the closing quote or at the end, and the loop's ++i steps past it.
      i = j;
      continue;
    }
    out.append(c);
  }
  return out;
}

struct Statement {
  QString text;
  bool colonAfter = false;  // ended by ":" (a label when it is a lone word)
};

// Splits code at ":" (not at the "::" of a module name).
QList<Statement> Statements(const QString& code) {
  // Each ':' ends a piece with colonAfter set; the last piece is appended with it unset, even when
  // empty. "Img_0: : IncludeBinary" gives "Img_0" (set), " " (set) and " IncludeBinary ..."
  // (unset), so the lone word before the first ':' can be taken as a label.
  QList<Statement> out;
  qsizetype start = 0;
  for (qsizetype i = 0; i < code.size(); ++i) {
    if (code[i] != u':') continue;
    // Both characters of "::" are passed over together, so Mod::Proc() stays in one statement and
    // the second ':' never splits.
    if (i + 1 < code.size() && code[i + 1] == u':') {
      ++i;
      continue;
    }
    out.append({code.mid(start, i - start), true});
    start = i + 1;
  }
  out.append({code.mid(start), false});
  return out;
}

// upper serves every lookup and text the fault messages; begin and end index the statement text,
// so callers can inspect the characters around a word with At.
struct Word {
  QString upper;
  QString text;
  qsizetype begin = 0;  // index of the first character
  qsizetype end = 0;    // index after the last character
};

// The words of a statement, in order; a "$" ends a word.
QList<Word> Words(const QString& s) {
  // A word runs over letters, digits and '_' and may take one '$' after, so "CRLF$" in "#CRLF$" is
  // one word matching the built-in constant. Any other character is skipped alone; "x1" is a word,
  // "1e5" is not.
  QList<Word> out;
  for (qsizetype i = 0; i < s.size();) {
    if (!IsWordChar(s[i]) || s[i].isDigit()) {
      // A number (with its letters, 0x1F or 1e5) is no word.
      if (s[i].isDigit())
        while (i < s.size() && IsWordChar(s[i])) ++i;
      else
        ++i;
      continue;
    }
    qsizetype j = i;
    while (j < s.size() && IsWordChar(s[j])) ++j;
    if (j < s.size() && s[j] == u'$') ++j;
    const QString text = s.mid(i, j - i);
    out.append({text.toUpper(), text, i, j});
    i = j;
  }
  return out;
}

// Out of range gives a null QChar, which equals none of the characters compared against, so
// callers may look before a statement's first word or after its last.
QChar At(const QString& s, qsizetype i) { return i >= 0 && i < s.size() ? s[i] : QChar(); }

// The first argument of the call whose "(" is at open: up to the first ","
// or ")" at the call's own depth.
QString FirstArgument(const QString& s, qsizetype open) {
  // depth counts '(' opened inside the argument; depth-- == 0 tests before decrementing, so only a
  // ')' at the call's own level ends it. For CatchImage(#Img_0, ?Img_0), with open at the '(', the
  // result is "#Img_0". With no closing ',' or ')' the rest of the text is returned.
  int depth = 0;
  for (qsizetype i = open + 1; i < s.size(); ++i) {
    const QChar c = s[i];
    if (c == u'(') ++depth;
    else if (c == u')' && depth-- == 0) return s.mid(open + 1, i - open - 1).trimmed();
    else if (c == u',' && depth == 0) return s.mid(open + 1, i - open - 1).trimmed();
  }
  return s.mid(open + 1).trimmed();
}

// statements[i] holds the pieces of lines[i], which is line i + 1 in faults.
struct SourceFile {
  QString name;
  QStringList lines;
  QList<QList<Statement>> statements;  // per line
};

// One entry of the open-block stack in CheckUses; any of its closers ends it, and its guards hold
// only while it stays on the stack.
struct Block {
  QString opener;  // upper-case keyword
  QString closers;  // "|"-separated upper-case keywords
  QString file;
  int line = 0;
  QSet<QString> guards;  // names a CompilerIf Defined(...) guards
};

// Openers in one row share its closers. Words such as Else, ElseIf or Case are not listed, so they
// neither open nor close blocks.
const struct {
  const char* openers;
  const char* closers;
} kBlocks[] = {
    {"PROCEDURE|PROCEDUREC|PROCEDUREDLL|PROCEDURECDLL", "ENDPROCEDURE"},
    {"SELECT", "ENDSELECT"},
    {"IF", "ENDIF"},
    {"REPEAT", "UNTIL|FOREVER"},
    {"WHILE", "WEND"},
    {"FOR|FOREACH", "NEXT"},
    {"ENUMERATION|ENUMERATIONBINARY", "ENDENUMERATION"},
    {"DATASECTION", "ENDDATASECTION"},
    {"MACRO", "ENDMACRO"},
    {"COMPILERIF", "COMPILERENDIF"},
    {"COMPILERSELECT", "COMPILERENDSELECT"},
    {"STRUCTURE", "ENDSTRUCTURE"},
};

class Checker {
 public:
  using Loader = std::function<bool(const QString& name, QStringList* lines)>;

  // Turns the static tables into upper-case lookups: known call names, keywords, built-in
  // constants, the kind each creating command numbers, the closers of each opener and the set of
  // all closers.
  explicit Checker(Loader load) : load_(std::move(load)) {
    builtins_ = UpperSet({kBuiltinCommands, hw::kObjectCommands, hw::kGadgetCommands},
                         {std::size(kBuiltinCommands), std::size(hw::kObjectCommands), std::size(hw::kGadgetCommands)});
    keywords_ = UpperSet({kKeywords}, {std::size(kKeywords)});
    builtinConstants_ = UpperSet({kBuiltinConstants}, {std::size(kBuiltinConstants)});
    // Every gadget command creates a gadget; kCreatingCalls is inserted afterwards and replaces
    // any entry with the same key.
    for (const char* const* g = hw::kGadgetCommands; **g; ++g) creating_.insert(QString::fromLatin1(*g).toUpper(), "gadget");
    for (const auto& c : kCreatingCalls) creating_.insert(QString::fromLatin1(c.command).toUpper(), c.kind);
    for (const auto& b : kBlocks)
      for (const QString& o : QString::fromLatin1(b.openers).split(u'|'))
        closersOf_.insert(o, QString::fromLatin1(b.closers));
    for (const auto& b : kBlocks)
      for (const QString& c : QString::fromLatin1(b.closers).split(u'|')) closerKeywords_.insert(c);
  }

  // The order of passes matters: all files are read before definitions are gathered, and all
  // definitions before any use is checked, so a procedure defined in a file read later still
  // counts. Faults come in that order too, read faults first.
  QStringList Run(const QString& mainName) {
    Read(mainName, QString(), 0);
    for (const SourceFile& f : files_) CollectDefinitions(f);
    // A variable typed with a prototype can be called: "Global handler.Invoke" together with
    // "Prototype Invoke()" makes handler() a known call.
    for (auto it = typedVariables_.cbegin(); it != typedVariables_.cend(); ++it)
      if (prototypes_.contains(it.value())) callables_.insert(it.key());
    for (const SourceFile& f : files_) CheckUses(f);
    return faults_;
  }

 private:
  void Fault(const QString& file, int line, const QString& what) {
    faults_.append(QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(what));
  }

  // Reads a file and, depth first, the files it includes.
  void Read(const QString& name, const QString& fromFile, int fromLine) {
    // Keys are upper-cased, so a file named twice in different case is read once and an include
    // cycle stops here. The name is marked before loading, so an unreadable file is reported once,
    // at the first line including it; later includes of it stay silent.
    const QString key = name.toUpper();
    if (read_.contains(key)) return;
    read_.insert(key);
    SourceFile f;
    f.name = name;
    if (!load_(name, &f.lines)) {
      // The fault points at the including line; only the main file, included by nothing, is named
      // itself.
      Fault(fromFile.isEmpty() ? name : fromFile, fromLine, QStringLiteral("cannot read included file ") + name);
      return;
    }
    // The pattern is anchored at the start of the raw line, so an include after a ':' or behind a
    // ';' is not followed.
    static const QRegularExpression include(QStringLiteral(R"(^\s*X?IncludeFile\s+"([^"]*)\")"),
                                            QRegularExpression::CaseInsensitiveOption);
    // For a name without a folder this is ".", and targets then stay as written; otherwise they
    // are relative to the including file: "x.pbi" included from "lib/Events.pbi" becomes
    // "lib/x.pbi", and cleanPath folds any "..".
    const QString folder = QFileInfo(name).path();
    QList<QPair<QString, int>> includes;
    for (int i = 0; i < f.lines.size(); ++i) {
      // One statement list per line, include lines too, so statements stays parallel to lines.
      f.statements.append(Statements(CodeOf(f.lines[i])));
      const QRegularExpressionMatch m = include.match(f.lines[i]);
      if (!m.hasMatch()) continue;
      const QString target = m.captured(1);
      includes.append({QDir::isAbsolutePath(target) || folder == QLatin1String(".")
                           ? QDir::cleanPath(target)
                           : QDir::cleanPath(folder + QLatin1Char('/') + target),
                       i + 1});
    }
    // The program's common file is form code: the run reads its forms as
    // PureBasic, and what it copies must read so too.
    if (QFileInfo(name).fileName().compare(QLatin1String("CommonFile.pb"), Qt::CaseInsensitive) == 0) {
      // Only a file named CommonFile.pb, in any letter case, gets the form-code check, with at
      // most one fault reported.
      hw::FormCodeFault fault;
      if (hw::FindFormCodeFault(f.lines, &fault)) Fault(name, fault.line, QStringLiteral("wrong form code: ") + fault.what);
    }
    // A file is added before its includes are read, so files_ holds them in pre-order.
    files_.append(f);
    for (const auto& inc : includes) Read(inc.first, name, inc.second);
  }

  void CollectDefinitions(const SourceFile& f) {
    // Counted per file; nothing in this pass reports a fault.
    int enumerationDepth = 0;
    for (const QList<Statement>& line : f.statements) {
      for (const Statement& st : line) {
        const QList<Word> words = Words(st.text);
        if (words.isEmpty()) continue;
        const QString& first = words[0].upper;
        // True when the first word is written as a constant, as in "#Window_0".
        const bool hashFirst = At(st.text, words[0].begin - 1) == u'#';
        // startsWith takes ENUMERATION and ENUMERATIONBINARY alike.
        if (!hashFirst && first.startsWith(QLatin1String("ENUMERATION"))) ++enumerationDepth;
        if (!hashFirst && first == QLatin1String("ENDENUMERATION")) --enumerationDepth;
        // The '#' must be the first non-blank character, so a constant used further into a
        // statement declares nothing.
        if (hashFirst && st.text.left(words[0].begin - 1).trimmed().isEmpty()) {
          // "#Name = value", or "#Name" inside an enumeration.
          const QString rest = st.text.mid(words[0].end).trimmed();
          // Inside an enumeration every "#Name" line declares, e.g. "#Img_0"; outside it only a
          // form like "#Count = 2" does, and a bare "#Window_0" there is a use.
          if (enumerationDepth > 0 || rest.startsWith(u'=')) constants_.insert(first);
        }
        // "Img_0:" makes a label; a keyword standing alone before ':' does not.
        if (words.size() == 1 && st.colonAfter && !hashFirst && !keywords_.contains(first))
          labels_.insert(first);
        // True for any opener closed by EndProcedure: Procedure, ProcedureC, ProcedureDLL or
        // ProcedureCDLL.
        const bool procedure = closersOf_.value(first) == QLatin1String("ENDPROCEDURE");
        // Any word beginning with Declare counts, except DeclareModule.
        const bool declare = first.startsWith(QLatin1String("DECLARE")) && first != QLatin1String("DECLAREMODULE");
        if ((procedure || declare) && words.size() > 1) {
          // "Procedure.s Name(": the type word follows a ".".
          const int n = At(st.text, words[0].end) == u'.' && words.size() > 2 ? 2 : 1;
          procedures_.insert(words[n].upper);
        }
        // A macro's name is callable, as ResizeGadget after "Macro ResizeGadget(...)".
        if (first == QLatin1String("MACRO") && words.size() > 1) callables_.insert(words[1].upper);
        if (first.startsWith(QLatin1String("PROTOTYPE")) && words.size() > 1) {
          const int n = At(st.text, words[0].end) == u'.' && words.size() > 2 ? 2 : 1;
          prototypes_.insert(words[n].upper);
        }
        // Every pair of neighbouring words is examined, wherever it stands, so "Protected NewList
        // names.s()" makes NAMES callable.
        for (qsizetype i = 0; i + 1 < words.size(); ++i) {
          static const QSet<QString> kCollections = {QStringLiteral("DIM"), QStringLiteral("REDIM"),
                                                    QStringLiteral("NEWLIST"), QStringLiteral("NEWMAP"),
                                                    QStringLiteral("ARRAY"), QStringLiteral("LIST"),
                                                    QStringLiteral("MAP")};
          if (kCollections.contains(words[i].upper)) callables_.insert(words[i + 1].upper);
          // Records each "name.type" pair: HANDLER to INVOKE, but also NAMES to S or PROCEDURE to
          // I; only pairs whose type is a prototype are used, in Run. The multi-hash keeps every
          // type a name was given.
          if (At(st.text, words[i].end) == u'.') typedVariables_.insert(words[i].upper, words[i + 1].upper);
        }
      }
    }
  }

  // A name is guarded only while its CompilerIf is on the stack, so the same call after
  // CompilerEndIf is checked as usual.
  bool Guarded(const QString& upperName) const {
    for (const Block& b : stack_)
      if (b.guards.contains(upperName)) return true;
    return false;
  }

  void CloseBlock(const QString& closer, const SourceFile& f, int line) {
    for (qsizetype i = stack_.size() - 1; i >= 0; --i) {
      if (!stack_[i].closers.split(u'|').contains(closer)) continue;
      for (qsizetype j = stack_.size() - 1; j > i; --j)
        Fault(f.name, line, QStringLiteral("%1 closes %2 but %3 of line %4 is still open")
                                .arg(closer, stack_[i].opener, stack_[j].opener)
                                .arg(stack_[j].line));
      stack_.resize(i);
      return;
    }
    Fault(f.name, line, closer + QStringLiteral(" without its opening line"));
  }

  void CheckUses(const SourceFile& f) {
    // The stack is cleared per file, so a block cannot span files; whatever remains at the end is
    // reported at its opening line.
    stack_.clear();
    for (int li = 0; li < f.statements.size(); ++li) {
      const int lineNo = li + 1;
      for (const Statement& st : f.statements[li]) {
        const QList<Word> words = Words(st.text);
        if (words.isEmpty()) continue;
        const QString& first = words[0].upper;
        // A word behind '#' is a constant, never a block word.
        const bool plainFirst = At(st.text, words[0].begin - 1) != u'#';
        const bool inMacro = !stack_.isEmpty() && stack_.last().opener == QLatin1String("MACRO");
        // Inside a macro only EndMacro is looked for; the body's calls, constants and block words
        // go unchecked.
        if (inMacro) {
          if (plainFirst && first == QLatin1String("ENDMACRO")) CloseBlock(first, f, lineNo);
          continue;  // macro bodies are text, not code
        }
        bool signature = false;
        // An opener pushes its block before the statement's words are checked, so the header of a
        // procedure or macro is checked as a signature.
        if (plainFirst && closersOf_.contains(first)) {
          Block b{first, closersOf_.value(first), f.name, lineNo, {}};
          // "CompilerIf Defined(Name, ...)" guards the code up to its end.
          if (first == QLatin1String("COMPILERIF") && words.size() > 2 && words[1].upper == QLatin1String("DEFINED"))
            b.guards.insert(words[2].upper);
          signature = b.closers == QLatin1String("ENDPROCEDURE") || first == QLatin1String("MACRO");
          stack_.append(b);
        } else if (plainFirst && closerKeywords_.contains(first)) {
          // Closing happens before the words are checked, so the condition of "Until
          // ExitApplication = 1" is checked in the enclosing block.
          CloseBlock(first, f, lineNo);
        }
        // Declare and Prototype lines name a callable and its parameters rather than calling
        // anything.
        signature = signature || first.startsWith(QLatin1String("DECLARE")) ||
                    first.startsWith(QLatin1String("PROTOTYPE"));
        // Structure bodies such as "Call.Invoke[0]" are skipped, and so is the Structure line
        // itself, since its block is already on the stack.
        const bool inStructure = !stack_.isEmpty() && stack_.last().opener == QLatin1String("STRUCTURE");
        if (!inStructure) CheckWords(f, lineNo, st.text, words, signature);
      }
    }
    for (const Block& b : stack_) Fault(b.file, b.line, b.opener + QStringLiteral(" is never closed"));
    stack_.clear();
  }

  void CheckWords(const SourceFile& f, int lineNo, const QString& s, const QList<Word>& words, bool signature) {
    // Each word is judged by the character before it first, then by the one after.
    for (qsizetype i = 0; i < words.size(); ++i) {
      const Word& w = words[i];
      const QChar before = At(s, w.begin - 1);
      if (before == u'#') {
        if (IsWordChar(At(s, w.begin - 2))) continue;  // "a#b" joins macro words
        // Any name starting with PB_ is taken as PureBasic's own; others must be built in,
        // declared in some file, or guarded.
        if (w.upper.startsWith(QLatin1String("PB_")) || builtinConstants_.contains(w.upper) ||
            constants_.contains(w.upper) || Guarded(w.upper))
          continue;
        Fault(f.name, lineNo, QStringLiteral("constant #%1 is not declared").arg(w.text));
        continue;
      }
      // "?Name" takes a label's address and needs that label defined in some file.
      if (before == u'?') {
        if (!labels_.contains(w.upper)) Fault(f.name, lineNo, QStringLiteral("label %1 is not defined").arg(w.text));
        continue;
      }
      // Only a word directly followed by '(' is a call; "Str (x)" with a space is not examined.
      if (At(s, w.end) != u'(') continue;
      // A word after '.', '\', ':' or '*' is not checked as a call. '@' is not among these, so
      // "@OnGadget()" must name a defined procedure.
      if (before == u'.' || before == u'\\' || before == u':' || before == u'*') continue;
      if (signature) continue;  // the defined name, parameters such as "List items()"
      CheckCreatingCall(f, lineNo, s, w);
      if (keywords_.contains(w.upper) || builtins_.contains(w.upper) || procedures_.contains(w.upper) ||
          callables_.contains(w.upper) || w.upper.endsWith(u'_') || Guarded(w.upper))
        continue;
      Fault(f.name, lineNo, QStringLiteral("procedure %1() is neither defined nor declared").arg(w.text));
    }
  }

  // The key is the kind plus the upper-cased constant, e.g. "image #IMG_0", so #Img_0 and #img_0
  // clash. created_ is never cleared, so duplicates are found across files, and the first place
  // stays the one named. #PB_Any and first arguments that are not constants are not tracked.
  void CheckCreatingCall(const SourceFile& f, int lineNo, const QString& s, const Word& w) {
    const auto kind = creating_.constFind(w.upper);
    if (kind == creating_.cend()) return;
    const QString constant = FirstArgument(s, w.end);
    if (!constant.startsWith(u'#') || constant.toUpper() == QLatin1String("#PB_ANY")) return;
    const QString key = QString::fromLatin1(kind.value()) + u' ' + constant.toUpper();
    const QString where = f.name + QLatin1Char(':') + QString::number(lineNo);
    if (const auto seen = created_.constFind(key); seen != created_.cend())
      Fault(f.name, lineNo, QStringLiteral("%1 %2 is created twice (first at %3)")
                                .arg(QString::fromLatin1(kind.value()), constant, seen.value()));
    else
      created_.insert(key, where);
  }

  Loader load_;
  QList<SourceFile> files_;
  QSet<QString> read_;
  QStringList faults_;
  QSet<QString> builtins_, keywords_, builtinConstants_;
  // Upper-case command to its kind, pointing into the static tables.
  QHash<QString, const char*> creating_;
  QHash<QString, QString> closersOf_;
  QSet<QString> closerKeywords_;
  QSet<QString> constants_, procedures_, callables_, prototypes_, labels_;
  // Variable name to every type written after it with '.'.
  QMultiHash<QString, QString> typedVariables_;
  // Creating key to the "file:line" of its first creation.
  QHash<QString, QString> created_;
  // Open blocks of the file being checked, innermost last.
  QList<Block> stack_;
};

}  // namespace

QStringList CheckProgram(const QString& mainPath) {
  const QFileInfo info(mainPath);
  // Names are resolved against the main file's absolute folder, and the main file is passed by its
  // bare name, so faults read like "Main.pb:7: ...".
  const QString root = info.absolutePath() + QLatin1Char('/');
  hw::RealFileSystem fs;
  Checker checker([&](const QString& name, QStringList* lines) {
    const QString path = QDir::isAbsolutePath(name) ? name : root + name;
    // Any status other than Ok counts as unreadable and is reported by Read.
    return hw::ReadLines(fs, path, hw::Decoding::Detected, lines) == hw::ReadStatus::Ok;
  });
  return checker.Run(info.fileName());
}

QStringList CheckProgramTexts(const QMap<QString, QString>& files, const QString& mainName) {
  Checker checker([&](const QString& name, QStringList* lines) {
    // Names match keys case-insensitively, in key order; keys must be written as Read builds
    // paths, e.g. "lib/Events.pbi" and not "./lib/Events.pbi".
    for (auto it = files.cbegin(); it != files.cend(); ++it)
      if (it.key().compare(name, Qt::CaseInsensitive) == 0) {
        *lines = hw::SplitLines(it.value());
        return true;
      }
    return false;
  });
  return checker.Run(mainName);
}

}  // namespace hwtest
