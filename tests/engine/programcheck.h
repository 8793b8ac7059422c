#pragma once
// A static check of a generated PureBasic program, standing in for the
// compiler the test machine does not have. It reads the main file and every
// file it includes (IncludeFile / XIncludeFile, relative to the including
// file's folder, each file once) and reports, one text per fault, as
// "<file>:<line>: <what>":
//   - a "#" constant that is used but never declared (in an Enumeration
//     block or by a "#Name = ..." line); PureBasic's own #PB_ constants and
//     the usual built-in constants are known;
//   - two creating calls (window, gadget, menu, toolbar, status bar, image,
//     font) with the same object constant;
//   - a call of a procedure that is neither defined nor declared (built-in
//     commands, macros, arrays, lists and maps are known; a name guarded by
//     an enclosing "CompilerIf Defined(Name, ...)" is accepted);
//   - blocks that do not balance: Procedure, Select, If, Repeat, While,
//     For/ForEach, Enumeration, DataSection, Macro, CompilerIf, Structure;
//   - an included file that cannot be read;
//   - in CommonFile.pb, form code that PureBasic cannot read: a string or
//     parenthesis not closed, two values side by side, too few arguments
//     for an object-creating function (interpreter/formcodecheck.h).
// Strings and ";" comments are ignored. Letter case is ignored, as in
// PureBasic.

#include <QMap>
#include <QString>
#include <QStringList>

namespace hwtest {

// Checks the program whose main file is mainPath, read from the disk.
QStringList CheckProgram(const QString& mainPath);

// The same over texts in memory: files by relative path ("Main.pb",
// "lib/x.pbi"), the program starting at mainName.
QStringList CheckProgramTexts(const QMap<QString, QString>& files, const QString& mainName);

}  // namespace hwtest
