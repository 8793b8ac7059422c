#pragma once
// Reading text files line by line (byte-order-mark detection, decoding,
// line splitting) and encoding line lists for writing.

#include <QByteArray>
#include <functional>
#include <QString>
#include <QStringConverter>
#include <QStringList>

#include "core/filesystem.h"

namespace hw {

enum class Decoding {
  Detected,       // by the mark; without a mark: UTF-8 when valid, else 8-bit
  PlainUtf8,      // UTF-8 from the first byte; a mark stays in the first line
};

// Returns the format code of the byte-order mark (24 when there is none) and
// the number of mark bytes.
int DetectFormat(const QByteArray& bytes, int* markLength = nullptr);

// 8-bit text: one byte per character, Windows-1252 for the bytes 0x80-0x9F
// it defines ("\u20AC" for 0x80, the typographic quotes and dashes, ...) and
// Latin-1 for every other byte, the five bytes Windows-1252 leaves undefined
// included. EncodeEightBit is its exact inverse: it stores a character only
// as the byte that decodes to it, and fails for any other.
QString DecodeEightBit(QByteArrayView bytes);
bool EncodeEightBit(QChar c, char* byte);

// Decodes a whole file. *format receives the detected code (24 for no mark).
QString DecodeText(const QByteArray& bytes, Decoding decoding, int* format = nullptr);

// How a file's text was stored, so it can be written back the same way.
struct TextFormat {
  int code = 24;                // the mark's format code (24: no mark)
  QStringConverter::Encoding encoding = QStringConverter::Latin1;  // Latin1: 8-bit text (DecodeEightBit)
  QByteArray mark;              // the mark bytes as found
  bool exact = true;            // false when some bytes did not decode
};

// False when a file has a byte-order mark and the bytes behind it do not
// decode in the mark's encoding (a cut-off last code unit included); a file
// without a mark always matches.
bool BytesMatchMark(const QByteArray& bytes);

// Copies the leading ASCII units of text to d as bytes (d holds room for
// all of them); returns how many were copied.
qsizetype CopyAsciiPrefix(QStringView text, char* d);
// Whether every byte is ASCII (below 0x80).
bool IsAsciiBytes(QByteArrayView bytes);
// Calls f with each line of ASCII bytes, split as DecodeLines splits them.
// The lines share one buffer: f copies what it keeps (a copy of the QString
// is enough; the next line then gets a buffer of its own).
void ForEachAsciiLine(QByteArrayView bytes, const std::function<void(const QString&)>& f);

// Decodes like Decoding::Detected and reports the encoding it used.
QString DecodeDetected(const QByteArray& bytes, TextFormat* format);
// Encodes text the way it was read (mark included); false when a character
// cannot be stored in that encoding.
bool EncodeAs(const QString& text, const TextFormat& format, QByteArray* out);

// Lines with their own line ends ("\n", "\r", "\r\n" or none for a last
// line without one), so a file can be rebuilt byte for byte.
struct LinesWithEnds {
  QStringList lines;
  QStringList ends;
  QString join() const;
};
LinesWithEnds SplitKeepingEnds(QStringView text);

// Splits at LF, CR or CR LF; a last line without a line end is kept; an
// empty text gives no lines.
QStringList SplitLines(QStringView text);

// Decodes and splits in one go (no whole-file string for 8-bit and UTF-8
// text); the same lines as SplitLines(DecodeText(...)).
QStringList DecodeLines(const QByteArray& bytes, Decoding decoding, int* format = nullptr);

// Opens, decodes and appends every line to *dest; dest stays untouched (and
// *err gets the reason) unless the result is Ok.
ReadStatus ReadLines(FileSystem& fs, const QString& path, Decoding decoding, QStringList* dest, int* format = nullptr,
               QString* err = nullptr);

// The Main.pb probe: the mark's format code; FormatNotFound when there is no
// file, FormatUnreadable when one is there that cannot be read.
int ProbeFormat(FileSystem& fs, const QString& path);

// Encodes lines, each followed by one LF. Utf8 adds the mark EF BB BF; 8-bit
// writes one byte per character (EncodeEightBit). *lossless is false when an
// 8-bit encoding would have to drop characters it cannot store.
QByteArray EncodeLines(const QStringList& lines, int format, bool* lossless = nullptr);

}  // namespace hw
