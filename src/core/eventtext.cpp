#include "core/eventtext.h"

#include <cstring>

#include "core/model.h"
#include "core/textio.h"

namespace hw {
namespace {

constexpr char kMark[] = "\xEF\xBB\xBF";

bool IsAscii(QByteArrayView body) {
  const char* d = body.data();
  const qsizetype n = body.size();
  qsizetype i = 0;
  quint64 high = 0;  // eight bytes at a time
  for (; i + 8 <= n; i += 8) {
    quint64 w;
    std::memcpy(&w, d + i, 8);
    high |= w;
  }
  for (; i < n; ++i) high |= static_cast<unsigned char>(d[i]);
  return (high & 0x8080808080808080ULL) == 0;
}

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
  return !body.isEmpty() && body.back() == '\n' && !body.contains('\r') && IsAscii(body) &&
         !EndsInEditorBlock(body) && BytesMatchMark(bytes);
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
