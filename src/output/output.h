#pragma once
// Loading what the developer already has, finding their include files, the
// backup and the writing of the generated files.

#include <QString>
#include <QStringList>

#include "interpreter/wordrenames.h"

namespace hw {

struct Model;
struct Rename;
class FileSystem;
class RunHost;
struct WritePlan;

// Fills MainCode, EventMainCode, LoadLanguageCode, the three event lists and
// the language map from the project folder; a missing file gives the
// built-in template (or nothing). False, with an error line for each, when a
// file is there but cannot be read.
bool LoadExistingCode(Model& m, RunHost& host, FileSystem& fs);

// False, with an error line for each, when a file the run writes into the
// project folder (or the Backup folder) is a symbolic link.
bool CheckOutputLinks(const Model& m, RunHost& host, FileSystem& fs);

// Collects into IncludeFiles the developer's include files named in the
// given file of the project folder (generated files excluded), relative
// names resolved through the IncludePath lines before them; a name written
// with "\" that is not there as written is looked up with "/".
// False, logged, when the file cannot be read (or is gone since the run
// loaded it).
bool CheckMainIncludes(Model& m, RunHost& host, FileSystem& fs, const QString& name);
// Keeps in IncludeFiles only the files that exist (a missing one, or a link
// that points nowhere, is named in a warning and never created); a symbolic
// link is replaced by the file it points to. False, with an error line, when
// one exists but cannot be read.
bool CheckIncludeFiles(Model& m, RunHost& host, FileSystem& fs);

// Every file and folder the run may write, as far as it can tell before the
// user binds anything: the generated files (LoadLanguage.pb and Catalog with
// Multilang on), the include files a binding of the missing names could
// change, the project file, the Backup folder, its History folder and the
// backup copies of the project folder's "*.pb*" files.
QStringList WriteTargets(const Model& m, FileSystem& fs);
// False, with an error line for each target that cannot be written and a
// stop line, when any of WriteTargets cannot.
bool CheckWriteTargets(const Model& m, RunHost& host, FileSystem& fs);

// Copies the project folder's "*.pb*" files into its Backup folder, as
// temporary files that the plan's commit puts in place. False (logged, with
// nothing copied) when any file cannot be copied.
bool MakeBackup(Model& m, RunHost& host, FileSystem& fs, WritePlan& plan);

// Rebinding of renamed constants in Main.pb and the event files (in
// memory), in this order: window prefixes, handler procedure names, "#"
// constants, Open_/Resize_ calls.
void UpdatePrefixes(Model& m);
void UpdateProcedureNames(Model& m);
void UpdateConstantNames(Model& m);
void UpdateOpenWindowCalls(Model& m);
// A bound rename of a window or gadget that the previous run (its
// CommonFile.pb) and this one both keep in a form variable renames that
// variable too, where the developer's Main.pb and event files use it (and,
// through Model::VariableRenames, in the include files).
void UpdateVariableNames(Model& m, FileSystem& fs);
// The "#" constant replacements of the bindings, in record order.
QList<WordRename> ConstantRenames(const QList<Rename>& renames);
// The same bindings applied to the developer's include files: changed files
// are added to the plan. False (logged) when a changed file cannot be
// stored again in its own encoding.
bool UpdateIncludeFiles(Model& m, RunHost& host, FileSystem& fs, WritePlan& plan);

// Plans every generated file (and, with Multilang on, LoadLanguage.pb and
// Catalog) of the project folder.
void PlanOutputFiles(Model& m, WritePlan& plan);
// Takes out of the plan, with a warning, every existing Main.pb, event file,
// LoadLanguage.pb and Catalog whose bytes did not match its byte-order mark
// when the run loaded it (Model::MarkMismatches):
// they cannot be read and written back as they are, so they stay unchanged
// (an event file then gets none of its new handlers).
void KeepFilesThatDoNotMatchTheirMark(const Model& m, RunHost& host, WritePlan& plan);

}  // namespace hw
