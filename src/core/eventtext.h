#pragma once
// An existing event file as a run keeps it. EventGadget.pb of a large project
// holds a hundred thousand lines that most runs only look at: the handlers
// it has, the procedures whose object is gone. Such a file is kept as the
// bytes it was read from until a pass must change it (a handler to add, a
// constant renamed) or read its lines; it is written back as those bytes.
// Bytes are kept only when writing the decoded lines back would give exactly
// them again: ASCII, "\n" line ends with one after the last line, and no
// editor settings block for the loader to drop.

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <cstring>

namespace hw {

struct Model;

// Whether bytes read from an event file may be kept as they are (above).
bool CanKeepEventBytes(const QByteArray& bytes);

// The index of the first byte a or b in d[from, n), or -1.
qsizetype FindEitherByte(const char* d, qsizetype from, qsizetype n, char a, char b);

// The text after a UTF-8 byte-order mark, if any.
QByteArrayView EventBytesBody(const QByteArray& bytes);

// Whether writing the file in the format gives the kept bytes: the mark is
// there exactly when the format is UTF-8.
bool EventBytesFitFormat(const QByteArray& bytes, int format);

// The passes look at few lines of a kept file: those that hold a word, or
// start with a letter. The bytes are searched for it, not cut into lines.

// Calls f once with each line of kept bytes (without its "\n") that holds
// needle, in order.
template <typename F>
void ForEachEventByteLineHolding(const QByteArray& bytes, QByteArrayView needle, F&& f) {
  const QByteArrayView body = EventBytesBody(bytes);
  const char* d = body.data();
  const qsizetype n = body.size(), k = needle.size();
  if (k == 0) return;
  for (qsizetype i = 0; i + k <= n;) {
    const void* hit = std::memchr(d + i, needle.front(), size_t(n - k + 1 - i));
    if (!hit) return;
    i = static_cast<const char*>(hit) - d;
    if (std::memcmp(d + i, needle.data(), size_t(k)) != 0) {
      ++i;
      continue;
    }
    qsizetype start = i;  // the line's first occurrence: its start is searched once
    while (start > 0 && d[start - 1] != '\n') --start;
    const void* lf = std::memchr(d + i, '\n', size_t(n - i));
    const qsizetype end = lf ? static_cast<const char*>(lf) - d : n;
    f(body.sliced(start, end - start));
    i = end + 1;
  }
}

// Calls f with each line of kept bytes (without its "\n") whose first
// character after its spaces and tabs is the letter, in either case.
template <typename F>
void ForEachEventByteLineStartingWith(const QByteArray& bytes, char upperLetter, F&& f) {
  const QByteArrayView body = EventBytesBody(bytes);
  const char* d = body.data();
  const qsizetype n = body.size();
  const char lowerLetter = char(upperLetter + ('a' - 'A'));
  for (qsizetype i = FindEitherByte(d, 0, n, upperLetter, lowerLetter); i >= 0;
       i = FindEitherByte(d, i + 1, n, upperLetter, lowerLetter)) {
    qsizetype start = i;  // blanks back to the line's start: each run of them is walked once
    while (start > 0 && (d[start - 1] == ' ' || d[start - 1] == '\t')) --start;
    if (start > 0 && d[start - 1] != '\n') continue;
    const void* lf = std::memchr(d + i, '\n', size_t(n - i));
    const qsizetype end = lf ? static_cast<const char*>(lf) - d : n;
    f(body.sliced(start, end - start));
    if (end >= n) return;
    i = end;
  }
}

// The lines of an event file: kept bytes become lines here, once.
QStringList& EventLines(QStringList& lines, QByteArray& bytes);
// Turns every kept event file of the model into lines.
void DecodeKeptEventFiles(Model& m);

}  // namespace hw
