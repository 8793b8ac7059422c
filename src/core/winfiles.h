#pragma once
// What the real file system asks Windows itself: the system's words for a
// failure, whether another program holds a file open, and renames and hard
// links through the Windows calls. Windows only.

#include <QString>
#include <QtGlobal>

#ifdef Q_OS_WIN

namespace hw::win {

// The system's words for a Windows error code, without the full stop, like
// the reasons of other systems.
QString ErrorReason(unsigned long code);

// Why another program keeps the file from being replaced: it holds the file
// open without letting others rename or delete it (an editor, a virus
// scanner, a running program), so a rename over it would fail half-way
// through a run. Empty when no program does.
QString HeldOpenReason(const QString& path);

// Moves from over to in one step. An existing to keeps the letter case of
// its name on disk, as an editor's save keeps it; NTFS would otherwise name
// the file as to spells it.
bool Rename(const QString& from, const QString& to, QString* err);

// A second name for the existing file target. False on drives without hard
// links (FAT, exFAT).
bool HardLink(const QString& target, const QString& link, QString* err);

}  // namespace hw::win

#endif
