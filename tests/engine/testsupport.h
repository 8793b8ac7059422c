#pragma once
// Shared helpers of the engine tests: a temporary project folder, hosts
// that record the run log and answer the binding dialog, a file system whose
// operations can be made to fail, the golden cases, the command line binary,
// and a readable line diff for byte-exact comparisons.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "core/filesystem.h"
#include "core/host.h"
#include "core/model.h"
#include "core/projectpaths.h"  // hw::NativePath: paths as log lines show them
#include "run/run.h"
#include "shownpaths.h"  // ShownPaths: expected logs with the system's separators
#include "qtprint.h"

namespace hw {
// Readable failure messages for fingerprint comparisons.
void PrintTo(const Fingerprint& f, std::ostream* os);
}  // namespace hw

namespace hwtest {

// Why the tests with symbolic links skip on Windows.
inline constexpr char kNoSymlinksHere[] =
    "symbolic links: Windows makes them only with administrator rights or in developer mode";

// The fixture folder (tests/data).
QString TestDataDir();

// Joins lines with LF after every line, the way every generated file ends
// its lines. Lines({}) is empty.
QByteArray Lines(const QStringList& lines);

QByteArray ReadBytes(const QString& path);  // empty when unreadable
void WriteBytes(const QString& path, const QByteArray& bytes);

// A fresh folder that is removed with the object.
class TempProject {
 public:
  TempProject();
  bool ok() const { return dir_.isValid(); }
  // The folder with a trailing "/", as the engine's project folder.
  QString folder() const;
  QString path(const QString& name) const { return folder() + name; }
  void write(const QString& name, const QByteArray& bytes) const;
  QByteArray read(const QString& name) const { return ReadBytes(path(name)); }
  bool exists(const QString& name) const;
  // Plain file names directly in the folder, sorted.
  QStringList files() const;

 private:
  QTemporaryDir dir_;
};

// Records every log line; answers the binding dialog from a script.
class CapturingHost : public hw::RunHost {
 public:
  void Log(const QString& line) override { lines.append(line); }
  // Records each question as a dialog call of its own; the answer is the
  // scripted to-do entries ("old > new") of the kinds asked.
  int AskBindings(const QList<hw::BindingQuestion>& questions, QList<hw::Rename>* pairs) override;
  void CloseBindingDialog() override { ++closeBindingCalls; }
  void EnableMainWindow() override { ++enableCalls; }

  // The log as a text: every line followed by LF.
  QString logText() const;

  QStringList lines;
  int enableCalls = 0;
  int closeBindingCalls = 0;
  struct DialogCall {
    int kind;
    QStringList oldEntries;
    QStringList newEntries;
    QList<hw::Rename> suggested;
    QList<hw::BindingName> oldNames, newNames;  // as asked, with window and look
    int ask;  // the AskBindings call it came in, from 1
  };
  QList<DialogCall> dialogCalls;
  int askCalls = 0;
  // The answer of the next dialogs: result 0 with these to-do entries, or 2.
  int bindingResult = 0;
  QStringList bindingTodo;
  // Takes the suggested pairs first, as a user who confirms them would.
  bool acceptSuggestions = false;
};

// Answers each kind with the to-do entries scripted for it, and cancels a
// question that holds one of the kinds listed in cancelKinds.
class PerKindHost : public CapturingHost {
 public:
  QMap<int, QStringList> todoByKind;
  QList<int> cancelKinds;
  int AskBindings(const QList<hw::BindingQuestion>& questions, QList<hw::Rename>* pairs) override;
};

// The real disk, except for the operations a test makes fail. Every
// successful or attempted write is recorded.
class FaultyFileSystem : public hw::FileSystem {
 public:
  using Predicate = std::function<bool(const QString& path)>;
  Predicate failRead;    // Read finds the file unreadable (and CopyToTemp from there fails)
  Predicate failWrite;   // WriteFile, CreateTemp and CopyToTemp for that target fail, nothing is written
  Predicate failCreate;  // CreateIfMissing returns false
  Predicate failMkdir;   // MakeOwnerOnlyDir returns false
  Predicate failList;    // ListFiles returns false
  Predicate failSync;    // SyncFolder fails with "Input/output error"
  // Read-only for the user: CanWrite says so with readOnlyReason, and every
  // write to it fails as failWrite's do.
  Predicate readOnly;
  QString readOnlyReason = QStringLiteral("Permission denied");
  QStringList canWriteChecks;  // the paths CanWrite was asked about
  QString readReason = QStringLiteral("Permission denied");  // the reason failRead gives
  bool noHardLinks = false;   // LinkToTemp fails, as on a file system without hard links
  QStringList links;          // the second names LinkToTemp made
  QStringList writeAttempts;  // the targets of WriteFile, CreateTemp and CopyToTemp

  // The operations that change the disk, counted over a whole run: with
  // failAt = k the k-th of them fails (1 is the first; 0 fails none).
  enum class Op { Create, Write, Flush, Close, Copy, Rename, WholeFile };
  struct OpRecord {
    Op op;
    QString path;  // the target file (for Rename: the file replaced)
  };
  int failAt = 0;
  QList<OpRecord> ops;
  static const char* OpName(Op op);

  hw::ReadStatus Read(const QString& path, QByteArray* contents, QString* err) override;
  bool WriteFile(const QString& path, const QByteArray& contents, QString* err) override;
  bool CreateIfMissing(const QString& path, QString* err) override;
  bool IsFile(const QString& path) override { return real_.IsFile(path); }
  bool IsDir(const QString& path) override { return real_.IsDir(path); }
  hw::FileStamp Stamp(const QString& path) override { return real_.Stamp(path); }
  QString LinkTarget(const QString& path) override { return real_.LinkTarget(path); }
  bool MakeOwnerOnlyDir(const QString& path) override;
  bool ListFiles(const QString& dir, QStringList* names) override;
  bool CanWrite(const QString& path, QString* err) override;
  std::unique_ptr<hw::TempFile> CreateTemp(const QString& target, const QString& tag, QString* err) override;
  bool CopyToTemp(const QString& from, const QString& target, QString* tempPath, QString* err) override;
  // Not counted among the operations: a run that gets no second name
  // reads the old bytes instead.
  bool LinkToTemp(const QString& target, const QString& tag, QString* tempPath, QString* err) override;
  bool Rename(const QString& from, const QString& to, QString* err) override;
  bool Remove(const QString& path, QString* err) override { return real_.Remove(path, err); }
  bool SyncFolder(const QString& dir, QString* err) override {
    if (failSync && failSync(dir)) {
      if (err) *err = QStringLiteral("Input/output error");
      return false;
    }
    return real_.SyncFolder(dir, err);
  }
  std::unique_ptr<hw::FolderLock> Lock(const QString& path, hw::LockStatus* status, QString* err) override {
    return real_.Lock(path, status, err);
  }

  // Records one counted operation; true (with the reason in *err) when it
  // is the one to fail.
  bool Fails(Op op, const QString& path, QString* err);

 private:
  bool Refused(const QString& path) const { return (failWrite && failWrite(path)) || (readOnly && readOnly(path)); }

  hw::RealFileSystem real_;
};

// A model for a named project at projectFile with the command sets built.
hw::Model MakeModel(const QString& projectFile, const QStringList& commonFiles,
                    const hw::Switches& switches = hw::DefaultSwitches());

// Opens a project file the way the front ends do: the command sets built,
// the file loaded from the real disk, and the model named after it.
::testing::AssertionResult LoadModel(hw::Model& model, const QString& projectFile);

// Runs the whole generation over the real disk (or the given file system).
hw::RunResult Run(hw::Model& model, CapturingHost& host);
hw::RunResult Run(hw::Model& model, CapturingHost& host, hw::FileSystem& fs);

// The golden cases: the folders below tests/data/golden, sorted.
std::vector<std::string> GoldenCases();

// Every file below root (recursively) by relative path. With a dirText that
// is not null, "@DIR@" in *.pbm files and in log.txt is replaced by it.
QMap<QString, QByteArray> FilesBelow(const QString& root, const QString& dirText = QString());

// What a run of the real hookwright-cli binary left: the exit code (-1 when
// it crashed or did not end within a minute) and both output streams.
struct CliResult {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};
CliResult RunCliBinary(const QStringList& args, const QString& workDir = QString());
// The same in the given environment.
CliResult RunCliBinary(const QStringList& args, const QString& workDir, const QProcessEnvironment& environment);
// The environment of a program started under strace: LeakSanitizer cannot
// work in a traced process, so a sanitizer build checks for leaks in the
// other runs only.
QProcessEnvironment TracedEnvironment();
// Whether the patch program is installed.
bool HavePatch();
// Applies a diff with patch -p1 inside folder; the process output on failure.
::testing::AssertionResult ApplyPatch(const QString& folder, const QByteArray& diff);

// The same as the unprivileged user "nobody", through setpriv (for the
// tests that need a user without root's rights; they run as root).
CliResult RunCliAsNobody(const QStringList& args);
// Why a test that makes hundreds of whole runs skips here: under Wine every
// file operation is a round trip to the Wine server, and such a test takes
// many times as long as on Linux or Windows (tens of minutes). Empty
// elsewhere, and under Wine when HOOKWRIGHT_SLOW_TESTS_UNDER_WINE is set.
std::string TooSlowUnderWine();
// strace, where it can inject faults into the programs it starts (Linux,
// installed, allowed to trace); empty elsewhere, and NoStraceHere says why.
QString StracePath();
std::string NoStraceHere();
// Why the tests that run as "nobody" cannot run here; empty when they can.
std::string NoUnprivilegedUser();
// Gives folder and everything below it to "nobody".
::testing::AssertionResult GiveToNobody(const QString& folder);


// A unified-style diff of two texts split at LF ("-" expected, "+" actual,
// three lines of context). Empty when both are equal. Bytes that are not
// printable ASCII are shown as \xNN so that a mark or a CR is visible.
std::string LineDiff(const QByteArray& expected, const QByteArray& actual);

// For EXPECT_TRUE(SameBytes(expected, actual)) << "name": fails with the
// line diff.
::testing::AssertionResult SameBytes(const QByteArray& expected, const QByteArray& actual);

}  // namespace hwtest
