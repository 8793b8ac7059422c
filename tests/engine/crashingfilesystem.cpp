/*
 * Interposes the crashing file system's counter on each change a temporary file makes: CreateTemp
 * counts a "create" and hands back a wrapper whose write, flush and close each count first and
 * reach the real file only while the process is still alive. ProjectFiles snapshots a folder,
 * leaving out the run-time lock, commit record and temporary files.
 */
#include "crashingfilesystem.h"

#include <QFileInfo>

#include "output/commitrecord.h"
#include "run/run.h"

namespace hwtest {
namespace {

class CrashingTempFile : public hw::TempFile {
 public:
  CrashingTempFile(CrashingFileSystem& fs, std::unique_ptr<hw::TempFile> real, const QString& target)
      : fs_(fs), real_(std::move(real)), target_(target) {}
  QString path() const override { return real_->path(); }
  bool Write(const QByteArray& bytes, QString* err) override {
    // Counted under the target's path, not the temporary file's, so the log names the file being
    // replaced; once Count fails, the real write is skipped.
    return fs_.Count("write", target_, err) && real_->Write(bytes, err);
  }
  bool Flush(QString* err) override { return fs_.Count("flush", target_, err) && real_->Flush(err); }
  bool Close(QString* err) override { return fs_.Count("close", target_, err) && real_->Close(err); }

 private:
  // Held by reference, so the file system must outlive every temporary file it creates.
  CrashingFileSystem& fs_;
  std::unique_ptr<hw::TempFile> real_;
  QString target_;
};

}  // namespace

std::unique_ptr<hw::TempFile> CrashingFileSystem::CreateTemp(const QString& target, const QString& tag, QString* err) {
  // The create is counted before the real temporary file exists, so a crash here leaves nothing on
  // disk.
  if (!Count("create", target, err)) return nullptr;
  std::unique_ptr<hw::TempFile> real = real_.CreateTemp(target, tag, err);
  if (!real) return nullptr;
  return std::make_unique<CrashingTempFile>(*this, std::move(real), target);
}

// The project's own files, without what a run keeps only while it works:
// its lock, its temporary files and its commit record.
Snapshot ProjectFiles(const QString& folder) {
  Snapshot all = FilesBelow(folder);
  all.removeIf([](const auto& entry) {
    const QString name = QFileInfo(entry.key()).fileName();
    // A name is a temporary file only if it has both the prefix and the suffix.
    return name == QLatin1String(hw::kLockFileName) || name == QLatin1String(hw::kCommitRecordName) ||
           (name.startsWith(QLatin1String(hw::kTempPrefix)) && name.endsWith(QLatin1String(hw::kTempSuffix)));
  });
  return all;
}

}  // namespace hwtest
