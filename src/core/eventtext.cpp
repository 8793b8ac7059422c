#include "core/eventtext.h"

#include "core/model.h"
#include "core/textio.h"

namespace hw {
namespace {

constexpr char kMark[] = "\xEF\xBB\xBF";

// The loader drops a trailing block that starts with "; IDE Options" and
// holds only comment or empty lines.
bool EndsInEditorBlock(QByteArrayView body) {
  qsizetype end = body.size() - 1;  // at the last line's "\n"
  while (end >= 0) {
    qsizetype start = end;
    while (start > 0 && body[start - 1] != '\n') --start;
    const QByteArrayView line = body.sliced(start, end - start);
    if (!line.isEmpty() && line.front() != ';') return false;
    if (line.startsWith("; IDE Options")) return true;
    end = start - 1;
  }
  return false;
}

}  // namespace

QByteArrayView EventBytesBody(const QByteArray& bytes) {
  QByteArrayView body(bytes);
  return body.startsWith(kMark) ? body.sliced(3) : body;
}

bool CanKeepEventBytes(const QByteArray& bytes) {
  const QByteArrayView body = EventBytesBody(bytes);
  // ASCII behind a UTF-8 mark always matches the mark, and any other mark
  // is no ASCII.
  return !body.isEmpty() && body.back() == '\n' && !body.contains('\r') && IsAsciiBytes(body) &&
         !EndsInEditorBlock(body);
}

bool EventBytesFitFormat(const QByteArray& bytes, int format) {
  return bytes.startsWith(kMark) == (format == FormatUtf8);
}

QStringList& EventLines(QStringList& lines, QByteArray& bytes) {
  if (!bytes.isEmpty()) {
    lines = DecodeLines(bytes, Decoding::Detected);
    bytes.clear();
  }
  return lines;
}

void DecodeKeptEventFiles(Model& m) {
  EventLines(m.EventMenuCode, m.EventMenuBytes);
  EventLines(m.EventGadgetCode, m.EventGadgetBytes);
  EventLines(m.EventWindowCode, m.EventWindowBytes);
}

}  // namespace hw
