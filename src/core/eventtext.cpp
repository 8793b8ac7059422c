#include "core/eventtext.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

qsizetype FindEitherByte(const char* d, qsizetype from, qsizetype n, char a, char b) {
  qsizetype i = from;
#if defined(__SSE2__)
  const __m128i na = _mm_set1_epi8(a), nb = _mm_set1_epi8(b);
  for (; i + 16 <= n; i += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, na), _mm_cmpeq_epi8(chunk, nb)));
    if (mask) return i + __builtin_ctz(static_cast<unsigned>(mask));
  }
#endif
  for (; i < n; ++i)
    if (d[i] == a || d[i] == b) return i;
  return -1;
}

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
