// Every kind of failure at every file operation: a rename run (with a
// history to prune), the undo of that run, and the completion of a run cut
// short each meet a missing file, no permission, an I/O error, a full disk,
// a rename across devices or a short write at each operation in turn. Each
// must end with every file as before or as after, and a stop that says so.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <functional>

#include "core/filesystem.h"
#include "crashingfilesystem.h"
#include "output/commitrecord.h"
#include "output/runhistory.h"
#include "renameproject.h"
#include "run/run.h"
#include "run/undo.h"
#include "testsupport.h"

namespace {

using hwtest::PerKindHost;
using hwtest::ProjectFiles;
using hwtest::RenameProject;
using hwtest::SameFolder;
using hwtest::Snapshot;
using hwtest::TempProject;

enum class Kind { NotFound, Permission, Io, NoSpace, CrossDevice, ShortWrite };

const char* KindName(Kind k) {
  switch (k) {
    case Kind::NotFound: return "No such file or directory";
    case Kind::Permission: return "Permission denied";
    case Kind::Io: return "Input/output error";
    case Kind::NoSpace: return "No space left on device";
    case Kind::CrossDevice: return "Invalid cross-device link";
    case Kind::ShortWrite: return "short write";
  }
  return "?";
}

// The kinds that each operation can meet.
enum class Op { Read, List, Mkdir, Create, Write, Flush, Close, WriteFile, Copy, Link, Rename, Remove, Sync };

QList<Kind> KindsOf(Op op) {
  switch (op) {
    case Op::Read: return {Kind::NotFound, Kind::Permission, Kind::Io};
    case Op::List: return {Kind::Permission, Kind::Io};
    case Op::Mkdir: return {Kind::Permission, Kind::NoSpace};
    case Op::Write: return {Kind::Io, Kind::NoSpace, Kind::ShortWrite};
    case Op::Create:
    case Op::Flush:
    case Op::Close:
    case Op::WriteFile:
    case Op::Copy: return {Kind::Permission, Kind::Io, Kind::NoSpace};
    case Op::Link: return {Kind::Permission, Kind::CrossDevice};
    case Op::Rename: return {Kind::NotFound, Kind::Permission, Kind::Io, Kind::CrossDevice};
    case Op::Remove: return {Kind::NotFound, Kind::Permission, Kind::Io};
    case Op::Sync: return {Kind::Io};
  }
  return {};
}

// The real disk, but the k-th operation (1 first; 0 none) fails with the
// given kind. Looks (stamps, whether a file or folder is there) never fail.
class SweepFileSystem : public hw::RealFileSystem {
 public:
  int failAt = 0;
  Kind kind = Kind::Io;
  QList<Op> ops;  // every operation, in order
  QStringList paths;  // the file or folder of each

  // True (with the reason in *err) when this operation is the one to fail.
  bool Fails(Op op, QString* err, const QString& path = QString()) {
    ops.append(op);
    paths.append(path);
    if (ops.size() != failAt) return false;
    if (err) *err = QString::fromLatin1(KindName(kind));
    return true;
  }

  hw::ReadStatus Read(const QString& path, QByteArray* contents, QString* err) override {
    if (!Fails(Op::Read, err, path)) return RealFileSystem::Read(path, contents, err);
    return kind == Kind::NotFound ? hw::ReadStatus::Missing : hw::ReadStatus::Unreadable;
  }
  hw::ReadStatus ReadIfChanged(const QString& path, const QByteArray& expected, QByteArray* contents, bool* same,
                               QString* err) override {
    return FileSystem::ReadIfChanged(path, expected, contents, same, err);  // through Read
  }
  bool ListFiles(const QString& dir, QStringList* names) override {
    return !Fails(Op::List, nullptr, dir) && RealFileSystem::ListFiles(dir, names);
  }
  bool MakeOwnerOnlyDir(const QString& path) override {
    return !Fails(Op::Mkdir, nullptr) && RealFileSystem::MakeOwnerOnlyDir(path);
  }
  bool WriteFile(const QString& path, const QByteArray& contents, QString* err) override {
    if (Fails(Op::WriteFile, err)) return false;
    std::unique_ptr<hw::TempFile> temp = RealFileSystem::CreateTemp(path, QString(), err);
    if (!temp) return false;
    const QString tempPath = temp->path();
    const bool written = temp->Write(contents, err) && temp->Flush(err) && temp->Close(err);
    temp.reset();
    if (written && RealFileSystem::Rename(tempPath, path, err)) return true;
    RealFileSystem::Remove(tempPath, nullptr);
    return false;
  }
  std::unique_ptr<hw::TempFile> CreateTemp(const QString& target, const QString& tag, QString* err) override;
  bool CopyToTemp(const QString& from, const QString& target, QString* tempPath, QString* err) override {
    return !Fails(Op::Copy, err) && RealFileSystem::CopyToTemp(from, target, tempPath, err);
  }
  bool LinkToTemp(const QString& target, const QString& tag, QString* tempPath, QString* err) override {
    return !Fails(Op::Link, err) && RealFileSystem::LinkToTemp(target, tag, tempPath, err);
  }
  bool Rename(const QString& from, const QString& to, QString* err) override {
    return !Fails(Op::Rename, err, to) && RealFileSystem::Rename(from, to, err);
  }
  bool Remove(const QString& path, QString* err) override {
    return !Fails(Op::Remove, err, path) && RealFileSystem::Remove(path, err);
  }
  bool SyncFolder(const QString& dir, QString* err) override {
    return !Fails(Op::Sync, err) && RealFileSystem::SyncFolder(dir, err);
  }
};

class SweepTempFile : public hw::TempFile {
 public:
  SweepTempFile(SweepFileSystem& fs, std::unique_ptr<hw::TempFile> real) : fs_(fs), real_(std::move(real)) {}
  QString path() const override { return real_->path(); }
  bool Write(const QByteArray& bytes, QString* err) override {
    if (!fs_.Fails(Op::Write, err)) return real_->Write(bytes, err);
    // A short write: part of the bytes reach the file before it fails.
    if (fs_.kind == Kind::ShortWrite) real_->Write(bytes.left(bytes.size() / 2), nullptr);
    return false;
  }
  bool Flush(QString* err) override { return !fs_.Fails(Op::Flush, err) && real_->Flush(err); }
  bool Close(QString* err) override {
    const bool closed = real_->Close(err);
    return !fs_.Fails(Op::Close, err) && closed;
  }

 private:
  SweepFileSystem& fs_;
  std::unique_ptr<hw::TempFile> real_;
};

std::unique_ptr<hw::TempFile> SweepFileSystem::CreateTemp(const QString& target, const QString& tag, QString* err) {
  if (Fails(Op::Create, err)) return nullptr;
  std::unique_ptr<hw::TempFile> real = RealFileSystem::CreateTemp(target, tag, err);
  if (!real) return nullptr;
  return std::make_unique<SweepTempFile>(*this, std::move(real));
}

// The history files are the run's own: a prune that could not remove an old
// entry leaves it, which loses nothing.
Snapshot WithoutHistory(Snapshot s) {
  s.removeIf([](const auto& e) { return e.key().startsWith(QLatin1String("Backup/History/")); });
  return s;
}

// Runs work(fs) from start once to count its operations, then once per
// operation and kind with that operation failing. A run that succeeds must
// leave the files as the one without faults did; one that fails must say
// so and leave them old (or, where oldOrNew, old or new), once a record it
// left is resolved. Then, when given, check(ok) looks further.
void Sweep(const QString& folder, const Snapshot& start, Snapshot old, bool oldOrNew,
           const std::function<bool(hw::FileSystem&, QStringList*)>& work, int firstOp = 1,
           const std::function<void(bool ok)>& check = {}) {
  hwtest::RestoreFolder(folder, start);
  if (old.isEmpty()) old = ProjectFiles(folder);
  SweepFileSystem counting;
  QStringList log;
  ASSERT_TRUE(work(counting, &log)) << log.join(QLatin1Char('\n')).toStdString();
  const Snapshot after = ProjectFiles(folder);
  const QList<Op> ops = counting.ops;
  int stops = 0;
  for (qsizetype k = firstOp; k <= ops.size(); ++k) {
    for (const Kind kind : KindsOf(ops[k - 1])) {
      SCOPED_TRACE("operation " + std::to_string(k) + " (" + counting.paths[k - 1].toStdString() + ") fails: " + KindName(kind));
      hwtest::RestoreFolder(folder, start);
      SweepFileSystem fs;
      fs.failAt = int(k);
      fs.kind = kind;
      QStringList lines;
      const bool ok = work(fs, &lines);
      hw::RealFileSystem real;
      hwtest::CapturingHost resolve;
      EXPECT_TRUE(hw::CompleteInterruptedRun(folder, real, resolve)) << resolve.logText().toStdString();
      const Snapshot now = ProjectFiles(folder);
      const QString shown = lines.join(QLatin1Char('\n'));
      if (check) check(ok);
      if (ok) {
        // Resolving a record may also take the run back (a file read as
        // missing that is there counts as changed).
        EXPECT_TRUE(SameFolder(WithoutHistory(after), WithoutHistory(now)) || (oldOrNew && SameFolder(old, now)))
            << shown.toStdString();
        continue;
      }
      ++stops;
      const bool isOld = SameFolder(old, now);
      const bool isNew = oldOrNew && SameFolder(WithoutHistory(after), WithoutHistory(now));
      EXPECT_TRUE(isOld || isNew) << SameFolder(old, now).message() << "\n" << shown.toStdString();
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) {
        return l.startsWith(QLatin1String(" -> Error")) || l.startsWith(QLatin1String("Error")) ||
               l.startsWith(QLatin1String("- Error"));
      })) << shown.toStdString();
    }
  }
  EXPECT_GT(stops, 0);
}

// Ten more entries than the history keeps, so that the run prunes.
void FillHistory(const QString& folder) {
  const QString history = hw::HistoryFolder(folder);
  const QStringList names = QDir(history).entryList({QStringLiteral("000001*")}, QDir::Files);
  ASSERT_FALSE(names.isEmpty());
  for (int n = 2; n <= hw::kKeptRuns; ++n)
    for (const QString& name : names)
      QFile::copy(history + name, history + QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')) + name.mid(6));
}

}  // namespace

TEST(FaultSweep, ARenameRunThatPrunesItsHistory) {
  if (const std::string why = hwtest::TooSlowUnderWine(); !why.empty()) GTEST_SKIP() << why;
  TempProject dir;
  const RenameProject project(dir.folder());
  ASSERT_NO_FATAL_FAILURE(project.prepare());
  ASSERT_NO_FATAL_FAILURE(FillHistory(dir.folder()));
  const Snapshot start = ProjectFiles(dir.folder());
  // The first operation is the front end's load of the project file.
  Sweep(
      dir.folder(), start, {}, false,
      [&](hw::FileSystem& fs, QStringList* log) {
        PerKindHost host;
        const bool ok = project.run(fs, host) == hw::RunResult::Ready;
        *log = host.lines;
        return ok;
      },
      2);
}

TEST(FaultSweep, TheUndoOfARenameRun) {
  if (const std::string why = hwtest::TooSlowUnderWine(); !why.empty()) GTEST_SKIP() << why;
  TempProject dir;
  const RenameProject project(dir.folder());
  ASSERT_NO_FATAL_FAILURE(project.prepare());
  hw::RealFileSystem real;
  PerKindHost host;
  ASSERT_EQ(project.run(real, host), hw::RunResult::Ready);
  const Snapshot start = ProjectFiles(dir.folder());
  Sweep(dir.folder(), start, {}, false, [&](hw::FileSystem& fs, QStringList* log) {
    hwtest::CapturingHost undo;
    const bool ok = hw::UndoLastRun(dir.folder(), fs, undo, false) == hw::UndoResult::Undone;
    *log = undo.lines;
    return ok;
  });
}

// An undo forced over an edit: a failure anywhere leaves the edit in place;
// an undo that went through kept it, and the next undo brings it back.
TEST(FaultSweep, AForcedUndoOverAnEdit) {
  if (const std::string why = hwtest::TooSlowUnderWine(); !why.empty()) GTEST_SKIP() << why;
  TempProject dir;
  const RenameProject project(dir.folder());
  ASSERT_NO_FATAL_FAILURE(project.prepare());
  hw::RealFileSystem real;
  PerKindHost host;
  ASSERT_EQ(project.run(real, host), hw::RunResult::Ready);
  const QString events = dir.path(QStringLiteral("EventGadget.pb"));
  const QByteArray edited = dir.read(QStringLiteral("EventGadget.pb")) + "; my own line\n";
  dir.write(QStringLiteral("EventGadget.pb"), edited);
  const Snapshot start = ProjectFiles(dir.folder());
  Sweep(
      dir.folder(), start, {}, false,
      [&](hw::FileSystem& fs, QStringList* log) {
        hwtest::CapturingHost undo;
        const bool ok = hw::UndoLastRun(dir.folder(), fs, undo, true) == hw::UndoResult::Undone;
        *log = undo.lines;
        return ok;
      },
      1,
      [&](bool ok) {
        if (!ok) return;
        EXPECT_NE(dir.read(QStringLiteral("EventGadget.pb")), edited);
        hwtest::CapturingHost again;
        EXPECT_EQ(hw::UndoLastRun(dir.folder(), real, again, false), hw::UndoResult::Undone) << again.logText().toStdString();
        EXPECT_EQ(dir.read(QStringLiteral("EventGadget.pb")), edited);
        EXPECT_TRUE(SameFolder(WithoutHistory(start), WithoutHistory(ProjectFiles(dir.folder()))));
      });
  EXPECT_TRUE(QFileInfo::exists(events));
}

TEST(FaultSweep, TheCompletionOfARunCutShort) {
  if (const std::string why = hwtest::TooSlowUnderWine(); !why.empty()) GTEST_SKIP() << why;
  TempProject dir;
  const RenameProject project(dir.folder());
  ASSERT_NO_FATAL_FAILURE(project.prepare());
  // Killed after the second rename that follows the commit record.
  hwtest::CrashingFileSystem counting;
  PerKindHost learn;
  const Snapshot before = hwtest::FilesBelow(dir.folder());
  const Snapshot old = ProjectFiles(dir.folder());
  ASSERT_EQ(project.run(counting, learn), hw::RunResult::Ready);
  const qsizetype record = counting.log.indexOf(QStringLiteral("write ") + dir.path(QLatin1String(hw::kCommitRecordName)));
  ASSERT_GE(record, 0);
  int k = 0;
  for (qsizetype i = record, seen = 0; i < counting.log.size() && !k; ++i)
    if (counting.log[i].startsWith(QLatin1String("rename ")) && ++seen == 3) k = int(i) + 1;
  ASSERT_GT(k, 0);
  hwtest::RestoreFolder(dir.folder(), before);
  hwtest::CrashingFileSystem crashing;
  crashing.crashAt = k;
  PerKindHost killed;
  project.run(crashing, killed);
  ASSERT_TRUE(dir.exists(QLatin1String(hw::kCommitRecordName)));
  const Snapshot start = hwtest::FilesBelow(dir.folder());
  // The completion alone, as a run or an undo starts with it.
  Sweep(dir.folder(), start, old, true,
        [&](hw::FileSystem& fs, QStringList* log) {
    hwtest::CapturingHost host;
    const bool ok = hw::CompleteInterruptedRun(dir.folder(), fs, host);
    *log = host.lines;
    return ok;
  });
}
