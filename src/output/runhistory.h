#pragma once
// The history of the runs that changed files, so that the last ones can be
// taken back. Each such run leaves an entry in Backup/History: the bytes
// every file it wrote held before it (or that the file did not exist), and
// a fingerprint of what the run left there, so that a file edited since is
// never overwritten unasked, and the pairs the run bound. Entries are
// written by the run's own commit, all or nothing (the same run writes the
// same bytes; when it ran is the time its manifest was written); the
// newest kKeptRuns are kept. An undo that overwrites files edited since
// (forced) first keeps what they hold in an entry of its own, so that it
// can be undone in turn.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/model.h"

namespace hw {

class FileSystem;
class RunHost;
struct WritePlan;

inline constexpr int kKeptRuns = 10;

// The history folder of a project folder (with its trailing "/").
QString HistoryFolder(const QString& projectFolder);

struct HistoryFile {
  QString path;          // absolute
  bool existed = true;   // false: the run created it
  bool removed = false;  // the run removed it (an undo that removed a file a run created)
  QByteArray afterHash;  // fingerprint of what the run wrote (see HashOf); empty when removed
  QString beforeFile;    // the file of the history that holds the old bytes
};

struct HistoryEntry {
  int number = 0;
  QString manifest;  // the entry's own file
  // When the run wrote (its manifest's modification time), in UTC; invalid
  // when the file system does not tell.
  QDateTime time;
  QList<Rename> bound;  // the pairs the run bound
  // An entry that a forced undo made: the number of the entry it took back.
  // That entry stays in the history behind it, so that undoing this one
  // makes it the last run again.
  int undoes = 0;
  QList<HistoryFile> files;
};

// What a new entry says of its run besides the files.
struct EntryInfo {
  QList<Rename> bound;
  int undoes = 0;
};

QByteArray HashOf(const QByteArray& bytes);
// Whether bytes are what a history entry recorded. Entries hold the 8-byte
// fingerprint of HashOf; entries of earlier versions a SHA-256 (32 bytes).
bool SameAsRecorded(const QByteArray& bytes, const QByteArray& recorded);

// Adds to the plan the history entry of a run: one file with the old bytes
// of every planned file that changes and of every planned removal, and the
// entry's manifest. Reads each target (checking it against what the run
// read of it, see CheckTarget), marks the plan's unchanged files (so the
// commit need not read them again), and adds nothing when no file changes.
// False, logged, when a target cannot be read or changed since the run
// read it, or when the history folder cannot be made or listed.
bool PlanHistoryEntry(const QString& projectFolder, WritePlan& plan, FileSystem& fs, RunHost& host,
                      const EntryInfo& info = {});

// An entry whose manifest is there but cannot be read.
struct UnreadableEntry {
  QString name;  // the manifest's file name
  QString reason;
};

struct History {
  bool listed = false;  // false: the History folder exists but cannot be listed
  QString reason;       // why it cannot be listed
  QList<HistoryEntry> entries;  // the complete entries, oldest first
  QList<UnreadableEntry> unreadable;
};

// The entries of a project. Paths inside the project folder are stored
// relative to it, so a moved project keeps its history. A missing History
// folder is an empty history.
History ReadHistory(const QString& projectFolder, FileSystem& fs);

// Logs " -> Warning: history entry <name> cannot be read: <reason>; kept."
// for each unreadable entry.
void WarnUnreadable(const History& history, RunHost& host);

// Removes all but the newest kKeptRuns entries (and the entries these took
// back by a forced undo) and the files of entries a run cut short left
// without their manifest. Nothing is removed that could
// not be read: such entries are kept and named in a warning, and a folder
// that cannot be listed is left alone.
void PruneHistory(const QString& projectFolder, FileSystem& fs, RunHost& host);

}  // namespace hw
