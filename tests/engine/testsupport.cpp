/*
 * Implements the engine tests' helpers: byte file helpers and a temporary project folder, hosts
 * that record the log and answer the binding dialog from scripts, and a file system that passes
 * every call to the real disk unless a predicate or the failAt count makes it fail.
 * FaultyFileSystem and the FaultyTempFile objects it hands out share one ops list through Fails,
 * so a failAt index counts creates, writes, flushes, closes, copies, renames and whole-file writes
 * in the order a run makes them. PerKindHost builds on CapturingHost::AskBindings by resetting the
 * result and the shared script before delegating. Further helpers run the generation or the
 * command line binary, and produce a line diff for byte comparisons.
 */
#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <vector>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "core/projectfile.h"
#include "core/projectpaths.h"

namespace hw {
// Prints the kind as its number, then name, window and text separated by '|', so a failed
// fingerprint comparison shows every field.
void PrintTo(const Fingerprint& f, std::ostream* os) {
  *os << f.Kind << '|' << f.Name.toStdString() << '|' << f.Window.toStdString() << '|' << f.Text.toStdString();
}
}  // namespace hw

namespace hwtest {

// HW_TEST_DATA is a string macro supplied by the build.
QString TestDataDir() { return QStringLiteral(HW_TEST_DATA); }

QByteArray Lines(const QStringList& lines) {
  QByteArray out;
  for (const QString& l : lines) {
    out += l.toUtf8();
    out += '\n';
  }
  return out;
}

// An unreadable file and an empty file both give an empty array.
QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// Creates the parent folders first; if the file cannot be opened, nothing is written and no error
// is reported.
void WriteBytes(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

// ---------------------------------------------------------------------------

TempProject::TempProject() = default;

// The trailing slash lets path(name) be a plain concatenation.
QString TempProject::folder() const { return dir_.path() + QLatin1Char('/'); }

void TempProject::write(const QString& name, const QByteArray& bytes) const { WriteBytes(path(name), bytes); }

bool TempProject::exists(const QString& name) const { return QFileInfo::exists(path(name)); }

// Hidden lets dot files show up; subfolders are left out and names are sorted.
QStringList TempProject::files() const {
  return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// ---------------------------------------------------------------------------

namespace {

// "old > new" as the dialog's to-do list shows a pair; the text after a
// second ">" is not used.
hw::Rename PairOf(const QString& entry, int kind) {
  // value() gives an empty string for a missing part, so "W_A" alone yields the rename W_A to an
  // empty name, and "a > b > c" yields a to b.
  const QStringList parts = entry.split(QLatin1Char('>'));
  return hw::Rename{parts.value(0).trimmed(), parts.value(1).trimmed(), kind};
}

}  // namespace

int CapturingHost::AskBindings(const QList<hw::BindingQuestion>& questions, QList<hw::Rename>* pairs) {
  // Counted before the questions are recorded, so each DialogCall's ask is the 1-based number of
  // this call.
  ++askCalls;
  for (const hw::BindingQuestion& q : questions) {
    DialogCall call{q.kind, {}, {}, q.suggested, q.oldNames, q.newNames, askCalls};
    for (const hw::BindingName& n : q.oldNames) call.oldEntries.append(n.name);
    for (const hw::BindingName& n : q.newNames) call.newEntries.append(n.name);
    dialogCalls.append(call);
  }
  // Pairs are cleared and filled only for result 0; with any other result the caller's list stays
  // as it was.
  if (bindingResult == 0 && pairs) {
    pairs->clear();
    for (const hw::BindingQuestion& q : questions) {
      // Suggestions go in before the scripted entries of the same question.
      if (acceptSuggestions) *pairs += q.suggested;
      // A scripted entry goes to the kind that has its old name.
      for (const QString& entry : bindingTodo) {
        const hw::Rename r = PairOf(entry, q.kind);
        if (std::any_of(q.oldNames.begin(), q.oldNames.end(), [&](const hw::BindingName& n) { return n.name == r.OldName; }) ||
            questions.size() == 1)
          pairs->append(r);
      }
    }
  }
  // The scripted result is returned whether or not pairs were filled.
  return bindingResult;
}

QString CapturingHost::logText() const {
  QString text;
  for (const QString& l : lines) text += l + QLatin1Char('\n');
  return text;
}

// Recomputes bindingResult on every call: 2 if any question's kind is in cancelKinds, otherwise 0.
// It clears bindingTodo permanently, so the base call adds at most the suggestions.
int PerKindHost::AskBindings(const QList<hw::BindingQuestion>& questions, QList<hw::Rename>* pairs) {
  bindingResult = 0;
  for (const hw::BindingQuestion& q : questions)
    if (cancelKinds.contains(q.kind)) bindingResult = 2;
  bindingTodo.clear();
  const int result = CapturingHost::AskBindings(questions, pairs);
  // The per-kind entries come after the suggestions, each tagged with its question's kind.
  if (result == 0)
    for (const hw::BindingQuestion& q : questions)
      for (const QString& entry : todoByKind.value(q.kind)) pairs->append(PairOf(entry, q.kind));
  return result;
}

// ---------------------------------------------------------------------------

hw::ReadStatus FaultyFileSystem::Read(const QString& path, QByteArray* contents, QString* err) {
  // A refused read never reaches the disk and leaves contents untouched.
  if (failRead && failRead(path)) {
    if (err) *err = readReason;
    return hw::ReadStatus::Unreadable;
  }
  return real_.Read(path, contents, err);
}

namespace {

// A temporary file whose steps count as the file system's operations.
class FaultyTempFile : public hw::TempFile {
 public:
  // Counts each step under the target file, not the temporary path, so ops shows the file being
  // replaced.
  FaultyTempFile(FaultyFileSystem& fs, std::unique_ptr<hw::TempFile> real, const QString& target)
      : fs_(fs), real_(std::move(real)), target_(target) {}
  QString path() const override { return real_->path(); }
  bool Write(const QByteArray& bytes, QString* err) override {
    // With a simulated failure, the real write is not attempted.
    return !fs_.Fails(FaultyFileSystem::Op::Write, target_, err) && real_->Write(bytes, err);
  }
  bool Flush(QString* err) override {
    return !fs_.Fails(FaultyFileSystem::Op::Flush, target_, err) && real_->Flush(err);
  }
  bool Close(QString* err) override {
    // A failed close still closes the file.
    const bool closed = real_->Close(err);
    return !fs_.Fails(FaultyFileSystem::Op::Close, target_, err) && closed;
  }

 private:
  FaultyFileSystem& fs_;
  std::unique_ptr<hw::TempFile> real_;
  QString target_;
};

}  // namespace

const char* FaultyFileSystem::OpName(Op op) {
  switch (op) {
    case Op::Create: return "create";
    case Op::Write: return "write";
    case Op::Flush: return "flush";
    case Op::Close: return "close";
    case Op::Copy: return "copy";
    case Op::Rename: return "rename";
    case Op::WholeFile: return "write file";
  }
  // Reached only for a value outside the enumerators.
  return "?";
}

bool FaultyFileSystem::Fails(Op op, const QString& path, QString* err) {
  // Every counted operation is appended before the check, so ops.size() is its 1-based index. With
  // failAt = 3, a Create and a Write pass and the next operation fails. failAt = 0 never matches,
  // because the size is at least 1 here.
  ops.append({op, path});
  if (ops.size() != failAt) return false;
  if (err) *err = QStringLiteral("simulated %1 failure").arg(QLatin1String(OpName(op)));
  return true;
}

bool FaultyFileSystem::WriteFile(const QString& path, const QByteArray& contents, QString* err) {
  // The attempt is recorded even when it is refused; a refusal is not counted in ops.
  writeAttempts.append(path);
  if (Refused(path)) {
    if (err) *err = QStringLiteral("write refused by test");
    return false;
  }
  if (Fails(Op::WholeFile, path, err)) return false;
  return real_.WriteFile(path, contents, err);
}

// Same order as WriteFile: record, refuse, count, then the real call, whose temporary file is
// wrapped so that its steps are counted too.
std::unique_ptr<hw::TempFile> FaultyFileSystem::CreateTemp(const QString& target, const QString& tag, QString* err) {
  writeAttempts.append(target);
  if (Refused(target)) {
    if (err) *err = QStringLiteral("write refused by test");
    return nullptr;
  }
  if (Fails(Op::Create, target, err)) return nullptr;
  std::unique_ptr<hw::TempFile> real = real_.CreateTemp(target, tag, err);
  // The real error text is already in *err.
  if (!real) return nullptr;
  return std::make_unique<FaultyTempFile>(*this, std::move(real), target);
}

bool FaultyFileSystem::CopyToTemp(const QString& from, const QString& target, QString* tempPath, QString* err) {
  writeAttempts.append(target);
  // An unreadable source also refuses the copy, with the same message as a refused target.
  if ((failRead && failRead(from)) || Refused(target)) {
    if (err) *err = QStringLiteral("refused by the test");
    return false;
  }
  if (Fails(Op::Copy, target, err)) return false;
  return real_.CopyToTemp(from, target, tempPath, err);
}

bool FaultyFileSystem::LinkToTemp(const QString& target, const QString& tag, QString* tempPath, QString* err) {
  if (noHardLinks) {
    if (err) *err = QStringLiteral("no hard links here");
    return false;
  }
  // Only links that were made are recorded.
  if (!real_.LinkToTemp(target, tag, tempPath, err)) return false;
  links.append(*tempPath);
  return true;
}

bool FaultyFileSystem::Rename(const QString& from, const QString& to, QString* err) {
  // Counted under the destination, the file being replaced.
  if (Fails(Op::Rename, to, err)) return false;
  return real_.Rename(from, to, err);
}

bool FaultyFileSystem::CreateIfMissing(const QString& path, QString* err) {
  // A refused create touches nothing on disk.
  if (failCreate && failCreate(path)) {
    if (err) *err = QStringLiteral("create refused by test");
    return false;
  }
  return real_.CreateIfMissing(path, err);
}

bool FaultyFileSystem::MakeOwnerOnlyDir(const QString& path) {
  if (failMkdir && failMkdir(path)) return false;
  return real_.MakeOwnerOnlyDir(path);
}

bool FaultyFileSystem::CanWrite(const QString& path, QString* err) {
  // Every query is recorded before any answer.
  canWriteChecks.append(path);
  if (readOnly && readOnly(path)) {
    if (err) *err = readOnlyReason;
    return false;
  }
  return real_.CanWrite(path, err);
}

bool FaultyFileSystem::ListFiles(const QString& dir, QStringList* names) {
  if (failList && failList(dir)) return false;
  return real_.ListFiles(dir, names);
}

// ---------------------------------------------------------------------------

hw::Model MakeModel(const QString& projectFile, const QStringList& commonFiles, const hw::Switches& switches) {
  hw::Model m;
  // Command sets are built before the project's own settings are stored.
  hw::BuildCommandSets(m);
  m.ProjectFile = projectFile;
  m.ProjectNamed = true;
  m.CommonFileList = commonFiles;
  m.Switch = switches;
  return m;
}

::testing::AssertionResult LoadModel(hw::Model& model, const QString& projectFile) {
  // ProjectFile is set even when loading fails.
  hw::BuildCommandSets(model);
  hw::RealFileSystem fs;
  const bool loaded = hw::LoadProject(model, fs, projectFile);
  model.ProjectFile = projectFile;
  if (!loaded) return ::testing::AssertionFailure() << "cannot load " << projectFile.toStdString();
  return ::testing::AssertionSuccess();
}

hw::RunResult Run(hw::Model& model, CapturingHost& host, hw::FileSystem& fs) {
  return hw::RunGeneration(hw::RunContext{model, host, fs});
}

hw::RunResult Run(hw::Model& model, CapturingHost& host) {
  // A fresh real file system for each run.
  hw::RealFileSystem fs;
  return Run(model, host, fs);
}

// ---------------------------------------------------------------------------

std::vector<std::string> GoldenCases() {
  std::vector<std::string> cases;
  // Yields an empty list when the golden folder is missing.
  const QStringList dirs =
      QDir(TestDataDir() + QStringLiteral("/golden")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& d : dirs) cases.push_back(d.toStdString());
  return cases;
}

QMap<QString, QByteArray> FilesBelow(const QString& root, const QString& dirText) {
  QMap<QString, QByteArray> files;
  // Keys are paths relative to root, including hidden files in subfolders.
  QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString rel = QDir(root).relativeFilePath(path);
    QByteArray bytes = ReadBytes(path);
    // A null dirText keeps the bytes as read; an empty but not null one removes each "@DIR@".
    if (!dirText.isNull() && (rel.endsWith(QLatin1String(".pbm")) || rel == QLatin1String("log.txt")))
      bytes.replace("@DIR@", dirText.toUtf8());
    files.insert(rel, bytes);
  }
  return files;
}

// ---------------------------------------------------------------------------

bool HavePatch() { return !QStandardPaths::findExecutable(QStringLiteral("patch")).isEmpty(); }

::testing::AssertionResult ApplyPatch(const QString& folder, const QByteArray& diff) {
  QProcess p;
  p.setWorkingDirectory(folder);
  // The diff goes to standard input; -p1 drops the first path component, and --batch keeps patch
  // from asking questions.
  p.start(QStringLiteral("patch"), {QStringLiteral("-p1"), QStringLiteral("--batch"), QStringLiteral("--silent")});
  if (!p.waitForStarted()) return ::testing::AssertionFailure() << "patch does not start";
  p.write(diff);
  p.closeWriteChannel();
  // Waits up to 30 seconds; the failure message carries both outputs and the diff.
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return ::testing::AssertionFailure() << p.readAllStandardOutput().toStdString()
                                         << p.readAllStandardError().toStdString() << "\n" << diff.toStdString();
  return ::testing::AssertionSuccess();
}

std::string TooSlowUnderWine() {
#ifdef Q_OS_WIN
  // Wine's ntdll has a function that Windows' lacks.
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  // Detects Wine by the presence of that export in ntdll.
  const bool wine = ntdll && GetProcAddress(ntdll, "wine_get_version");
  if (wine && !qEnvironmentVariableIsSet("HOOKWRIGHT_SLOW_TESTS_UNDER_WINE"))
    return "hundreds of whole runs take tens of minutes under Wine (HOOKWRIGHT_SLOW_TESTS_UNDER_WINE=1 runs them)";
#endif
  return std::string();
}

std::string NoUnprivilegedUser() {
#ifdef Q_OS_UNIX
  // Needs an effective uid of 0 and setpriv on the PATH; the empty string means the tests can run.
  if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
    return "needs root and setpriv to run as an unprivileged user";
  return std::string();
#else
  return "runs as another user with setpriv and POSIX permission bits; Windows keeps rights in ACLs";
#endif
}

::testing::AssertionResult GiveToNobody(const QString& folder) {
#ifdef Q_OS_UNIX
  // Collects the folder itself and every entry below it, hidden ones included, before changing
  // owners, and stops at the first failing chown.
  QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  QStringList paths{folder};
  while (it.hasNext()) paths.append(it.next());
  for (const QString& path : paths)
    if (::chown(QFile::encodeName(path).constData(), 65534, 65534) != 0)
      return ::testing::AssertionFailure() << "chown " << path.toStdString() << ": " << strerror(errno);
  return ::testing::AssertionSuccess();
#else
  return ::testing::AssertionFailure() << "no POSIX owner for " << folder.toStdString();
#endif
}

CliResult RunCliAsNobody(const QStringList& args) {
  QProcess p;
  // Drops supplementary groups, then starts the binary with the same uid and gid 65534 that
  // GiveToNobody assigns.
  p.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                                 QStringLiteral("--clear-groups"), QStringLiteral(HW_CLI_PATH)} +
                                         args);
  CliResult r;
  // On a timeout or crash, exitCode stays -1 and both outputs stay empty.
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) return r;
  r.exitCode = p.exitCode();
  r.out = p.readAllStandardOutput();
  r.err = p.readAllStandardError();
  return r;
}

QProcessEnvironment TracedEnvironment() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
  // Other sanitizer options are kept; detect_leaks=0 is appended with ':'.
  env.insert(QStringLiteral("ASAN_OPTIONS"), asan.isEmpty() ? QStringLiteral("detect_leaks=0")
                                                            : asan + QStringLiteral(":detect_leaks=0"));
  return env;
}

CliResult RunCliBinary(const QStringList& args, const QString& workDir) {
  return RunCliBinary(args, workDir, QProcessEnvironment::systemEnvironment());
}

CliResult RunCliBinary(const QStringList& args, const QString& workDir, const QProcessEnvironment& environment) {
  QProcess p;
  p.setProcessEnvironment(environment);
  // An empty workDir keeps the test's own working directory.
  if (!workDir.isEmpty()) p.setWorkingDirectory(workDir);
  p.start(QStringLiteral(HW_CLI_PATH), args);
  CliResult r;
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) {
    // A process that ran over the minute is killed and waited for, so it does not outlive the
    // test.
    p.kill();
    p.waitForFinished();
    return r;
  }
  r.exitCode = p.exitCode();
  r.out = p.readAllStandardOutput();
  r.err = p.readAllStandardError();
  return r;
}

// ---------------------------------------------------------------------------

namespace {

struct DiffLine {
  QByteArray text;
  // Keeps "a" and "a\n" apart, so a missing final LF shows as a changed line.
  bool finalWithoutLf = false;
  bool operator==(const DiffLine& o) const { return text == o.text && finalWithoutLf == o.finalWithoutLf; }
};

// "a\nb" gives {a, LF}, {b, no LF}; "a\n" gives only {a, LF}; an empty array gives no lines.
std::vector<DiffLine> SplitForDiff(const QByteArray& bytes) {
  std::vector<DiffLine> out;
  qsizetype start = 0;
  while (start < bytes.size()) {
    const qsizetype lf = bytes.indexOf('\n', start);
    if (lf < 0) {
      out.push_back({bytes.mid(start), true});
      break;
    }
    out.push_back({bytes.mid(start, lf - start), false});
    start = lf + 1;
  }
  return out;
}

std::string Show(const DiffLine& l) {
  std::string s;
  for (char c : l.text) {
    const unsigned char u = static_cast<unsigned char>(c);
    // Bytes 0x20 to 0x7E appear as they are; any other byte becomes \xNN in upper case, so CR
    // shows as \x0D.
    if (u >= 0x20 && u < 0x7f) {
      s += c;
    } else {
      static const char hex[] = "0123456789ABCDEF";
      s += "\\x";
      s += hex[u >> 4];
      s += hex[u & 15];
    }
  }
  // Counts the trailing spaces: "ab  " gains "   <- 2 trailing blank(s)".
  qsizetype blanks = 0;
  while (blanks < l.text.size() && l.text[l.text.size() - 1 - blanks] == ' ') ++blanks;
  if (blanks) s += "   <- " + std::to_string(blanks) + " trailing blank(s)";
  if (l.finalWithoutLf) s += "   <- no LF at end of file";
  return s;
}

}  // namespace

std::string LineDiff(const QByteArray& expected, const QByteArray& actual) {
  if (expected == actual) return {};
  const std::vector<DiffLine> a = SplitForDiff(expected), b = SplitForDiff(actual);
  const size_t n = a.size(), m = b.size();
  // Longest common subsequence table, from the end.
  std::vector<std::vector<int>> lcs(n + 1, std::vector<int>(m + 1, 0));
  // lcs[i][j] is the length of the longest common subsequence of a[i..] and b[j..]; the i-- > 0
  // form counts unsigned indices down to 0.
  for (size_t i = n; i-- > 0;)
    for (size_t j = m; j-- > 0;)
      lcs[i][j] = a[i] == b[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);

  struct Op {
    char kind;  // ' ', '-', '+'
    size_t ai, bi;
  };
  std::vector<Op> ops;
  size_t i = 0, j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && a[i] == b[j]) {
      ops.push_back({' ', i++, j++});
    } else if (i < n && (j == m || lcs[i + 1][j] >= lcs[i][j + 1])) {
      ops.push_back({'-', i++, j});
    } else {
      ops.push_back({'+', i, j++});
    }
  }

  std::string out = "--- expected\n+++ actual\n";
  const size_t context = 3;
  size_t k = 0;
  while (k < ops.size()) {
    if (ops[k].kind == ' ') {
      ++k;
      continue;
    }
    // A hunk from the first change, extended while changes are close.
    size_t begin = k >= context ? k - context : 0;
    size_t end = k;
    while (end < ops.size()) {
      size_t next = end;
      while (next < ops.size() && ops[next].kind == ' ') ++next;
      if (next == ops.size() || next - end > 2 * context) break;
      while (next < ops.size() && ops[next].kind != ' ') ++next;
      end = next;
    }
    end = std::min(ops.size(), end + context);
    // Line numbers are 1-based, taken from the hunk's first op.
    out += "@@ expected line " + std::to_string(ops[begin].ai + 1) + ", actual line " +
           std::to_string(ops[begin].bi + 1) + " @@\n";
    for (size_t x = begin; x < end; ++x) {
      const Op& op = ops[x];
      out += op.kind;
      // A '+' line shows the actual text; '-' and context lines show the expected text.
      out += Show(op.kind == '+' ? b[op.bi] : a[op.ai]);
      out += '\n';
    }
    // Changes closer than 7 ops were merged, so the next hunk's leading context starts after this
    // hunk's end.
    k = end;
  }
  return out;
}

::testing::AssertionResult SameBytes(const QByteArray& expected, const QByteArray& actual) {
  const std::string diff = LineDiff(expected, actual);
  if (diff.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\n" << diff;
}

}  // namespace hwtest

namespace hwtest {

namespace {

// Looked for once: strace is there and may trace, or why not.
struct Strace {
  QString path;
  std::string why;
};

// Runs strace on true with its trace sent to /dev/null, so a system that forbids tracing gives a
// reason instead of a path.
Strace FindStrace() {
#ifndef Q_OS_LINUX
  return {QString(), "strace's fault injection is Linux's"};
#else
  const QString path = QStandardPaths::findExecutable(QStringLiteral("strace"));
  if (path.isEmpty()) return {QString(), "strace is not installed"};
  if (QProcess::execute(path, {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("true")}) != 0)
    return {QString(), "strace cannot trace here"};
  return {path, std::string()};
#endif
}

}  // namespace

// Both run FindStrace; the path is empty exactly when a reason is given.
QString StracePath() { return FindStrace().path; }
std::string NoStraceHere() { return FindStrace().why; }

}  // namespace hwtest
