#pragma once
// The history of the runs that changed files, so that the last ones can be
// taken back. Each such run leaves an entry in Backup/History: the bytes
// every file it wrote held before it (or that the file did not exist), and
// a fingerprint of what the run left there, so that a file edited since is
// never overwritten unasked. Entries are written by the run's own commit,
// all or nothing; the newest kKeptRuns are kept.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace hw {

class FileSystem;
struct WritePlan;

inline constexpr int kKeptRuns = 10;

// The history folder of a project folder (with its trailing "/").
QString HistoryFolder(const QString& projectFolder);

struct HistoryFile {
  QString path;         // absolute
  bool existed = true;  // false: the run created it
  QByteArray afterHash;  // fingerprint of what the run wrote (see HashOf)
  QString beforeFile;   // the file of the history that holds the old bytes
};

struct HistoryEntry {
  int number = 0;
  QString manifest;  // the entry's own file
  QList<HistoryFile> files;
};

QByteArray HashOf(const QByteArray& bytes);
// Whether bytes are what a history entry recorded. Entries hold the 8-byte
// fingerprint of HashOf; entries of earlier versions a SHA-256 (32 bytes).
bool SameAsRecorded(const QByteArray& bytes, const QByteArray& recorded);

// Adds to the plan the history entry of a run: one file with the old bytes
// of every planned file that changes, and the entry's manifest. Reads each
// target, marks the plan's unchanged files (so the commit need not read
// them again), and adds nothing when no file changes. False, with the
// folder in *failed, when the history folder cannot be made.
bool PlanHistoryEntry(const QString& projectFolder, WritePlan& plan, FileSystem& fs, QString* failed);

// The complete entries of a project, oldest first. Paths inside the project
// folder are stored relative to it, so a moved project keeps its history.
QList<HistoryEntry> ReadHistory(const QString& projectFolder, FileSystem& fs);

// Removes all but the newest kKeptRuns entries and the files of entries a
// run cut short left without their manifest.
void PruneHistory(const QString& projectFolder, FileSystem& fs);

}  // namespace hw
