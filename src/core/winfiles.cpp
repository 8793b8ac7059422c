/*
 * Wraps the Win32 file calls the rest of the program needs and reports their failures in the
 * system's own words. Every path is turned into native separators and passed as a UTF-16 wide
 * string. ErrorReason turns a GetLastError code into the text that Rename, HardLink and
 * HeldOpenReason hand back. Before Rename moves a file, it looks up how the destination's name is
 * spelled on disk. The code is compiled only on Windows.
 */
#include "core/winfiles.h"

#ifdef Q_OS_WIN

#include <QDir>
#include <QFileInfo>
#include <windows.h>

namespace hw::win {
namespace {

// The pointer points into native's own buffer, so it is valid only while that QString lives. A
// temporary from QDir::toNativeSeparators lives until the end of the full call expression, which
// is long enough for each call below.
const wchar_t* Native(const QString& native) { return reinterpret_cast<const wchar_t*>(native.utf16()); }

// The name an existing file has on disk; path itself when nothing is there.
QString NameOnDisk(const QString& path) {
  // FindFirstFileW with a plain path reports the file itself, and cFileName holds the name's
  // letter case as stored on disk.
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(Native(QDir::toNativeSeparators(path)), &found);
  // Nothing found, or any failure, gives back path unchanged, so a rename to a new name uses the
  // spelling it was given.
  if (search == INVALID_HANDLE_VALUE) return path;
  FindClose(search);
  // Only the last component takes the disk's spelling; the directory part keeps path's. For
  // example, "C:/x/readme.TXT", when the disk holds "ReadMe.txt", becomes "C:/x/ReadMe.txt".
  return QFileInfo(path).path() + QLatin1Char('/') + QString::fromWCharArray(found.cFileName);
}

}  // namespace

// With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address through
// the cast &text, so it must be released with LocalFree. A length of 0 means no message was found;
// that case falls back to "Windows error N". trimmed drops the line break the message ends with.
QString ErrorReason(unsigned long code) {
  wchar_t* text = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
  QString reason = length ? QString::fromWCharArray(text, int(length)).trimmed() : QString();
  if (text) LocalFree(text);
  if (reason.isEmpty()) return QStringLiteral("Windows error %1").arg(code);
  if (reason.endsWith(QLatin1Char('.'))) reason.chop(1);
  return reason;
}

QString HeldOpenReason(const QString& path) {
  // Opening for deletion fails while any other handle withholds
  // FILE_SHARE_DELETE; it changes nothing.
  const HANDLE handle = CreateFileW(Native(QDir::toNativeSeparators(path)), DELETE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle != INVALID_HANDLE_VALUE) {
    CloseHandle(handle);
    return QString();
  }
  // Only a sharing or lock violation counts as "held open". Any other failure, such as a missing
  // file or access denied, gives an empty reason.
  const DWORD code = GetLastError();
  return code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION ? ErrorReason(code) : QString();
}

// MOVEFILE_REPLACE_EXISTING lets the move replace an existing destination. MOVEFILE_WRITE_THROUGH
// makes the call return only once the move has been flushed to disk.
bool Rename(const QString& from, const QString& to, QString* err) {
  // Not std::filesystem::rename: its Windows version words every failure
  // but "access denied" as an I/O error.
  if (MoveFileExW(Native(QDir::toNativeSeparators(from)), Native(QDir::toNativeSeparators(NameOnDisk(to))),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return true;
  if (err) *err = ErrorReason(GetLastError());
  return false;
}

bool HardLink(const QString& target, const QString& link, QString* err) {
  // CreateHardLinkW takes the new name first and the existing file second, the reverse of this
  // function's parameters.
  if (CreateHardLinkW(Native(QDir::toNativeSeparators(link)), Native(QDir::toNativeSeparators(target)), nullptr))
    return true;
  if (err) *err = ErrorReason(GetLastError());
  return false;
}

}  // namespace hw::win

#endif
