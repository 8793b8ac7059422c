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

// The text after a UTF-8 byte-order mark, if any.
QByteArrayView EventBytesBody(const QByteArray& bytes);

// Whether writing the file in the format gives the kept bytes: the mark is
// there exactly when the format is UTF-8.
bool EventBytesFitFormat(const QByteArray& bytes, int format);

// Calls f with each line of kept bytes (without its "\n").
template <typename F>
void ForEachEventByteLine(const QByteArray& bytes, F&& f) {
  const QByteArrayView body = EventBytesBody(bytes);
  const char* d = body.data();
  qsizetype start = 0;
  while (start < body.size()) {
    const void* lf = std::memchr(d + start, '\n', size_t(body.size() - start));
    const qsizetype end = lf ? static_cast<const char*>(lf) - d : body.size();
    f(body.sliced(start, end - start));
    start = end + 1;
  }
}

// The lines of an event file: kept bytes become lines here, once.
QStringList& EventLines(QStringList& lines, QByteArray& bytes);
// Turns every kept event file of the model into lines.
void DecodeKeptEventFiles(Model& m);

}  // namespace hw
