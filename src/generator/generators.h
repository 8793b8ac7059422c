#pragma once
// Builders of the generated files' lines. Each fills or patches one list of
// the model; none reads the disk.

#include <QStringList>

namespace hw {

struct Model;
class FileSystem;
class RunHost;

// An empty line, "; " and 87 asterisks, an empty line.
void AppendSeparatorBlock(QStringList& lines);
// Splits a built-in template (LF-separated, CRs dropped) into lines.
QStringList TemplateLines(const char16_t* text);

// Reads the common files into FormCode, converting form-designer procedures
// and collecting images and fonts loaded outside procedures. False, with an
// error line for each, when a common file is missing or cannot be read.
bool ConvertCommonFiles(Model& m, RunHost& host, FileSystem& fs);

void BuildConstantsSection(Model& m);
void BuildFontsSection(Model& m);
void BuildImagesSection(Model& m);
// The "; Form variables" block, built once the object constants are final.
void BuildFormVariablesSection(Model& m);
void AssembleCommonFile(Model& m);
void FillEventDispatch(Model& m);
// Text and frame gadgets: the dispatcher sends their events nowhere, so they
// get no handler procedure of their own.
bool IsPassiveGadget(const QString& type);
void UpdateMainProgram(Model& m);
// The default texts of LoadLanguage.pb: the lines that are, blanks
// trimmed, exactly "DefaultLanguage:" and, after it, "EndDefaultLanguage:".
struct DefaultLanguageBlock {
  qsizetype begin = -1;
  qsizetype end = -1;
  bool found() const { return end >= 0; }
};
DefaultLanguageBlock FindDefaultLanguageBlock(const QStringList& code);
// Sets LoadLanguage.pb's count and rewrites its list of default texts. A
// file without the block is left as it is, with a warning.
void UpdateLanguageLoader(Model& m, RunHost& host);

// Appends a skeleton handler for every object that has none yet.
void AppendMacMenuHandlers(Model& m);
void AppendMenuHandlers(Model& m);
void AppendSizeHandlers(Model& m);
void AppendExitHandlers(Model& m);
void AppendGadgetHandlers(Model& m);
void AppendGadgetProcedureBody(QStringList& lines);

// Logs one note for every handler procedure of EventMenu.pb, EventGadget.pb
// and EventWindow.pb whose name says it handles an object that the forms no
// longer hold. The procedures themselves are left alone.
void NoteOrphanedHandlers(const Model& m, RunHost& host);

}  // namespace hw
