/*
 * Turns file bytes into text or lines and turns lines back into bytes. DetectFormat reads the
 * byte-order mark. DecodeDetected records a TextFormat so that EncodeAs can write the text back
 * the way it came. DecodeLines splits the raw bytes first and decodes each line, for ASCII, UTF-8
 * and 8-bit text, with SSE2 scans where available. UTF-16 and UTF-32 are decoded whole and then
 * split. EncodeLines fills a worst-case buffer and trims it, and DecodeEightBit and EncodeEightBit
 * form the 8-bit pair both directions rely on.
 */
#include "core/textio.h"

#include "core/model.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hw {

int DetectFormat(const QByteArray& b, int* markLength) {
  auto at = [&](int i) { return static_cast<unsigned char>(b[i]); };
  int code = FormatAscii, len = 0;
  const qsizetype n = b.size();
  // The UTF-32LE mark FF FE 00 00 begins with the UTF-16LE mark FF FE, so it has to be tested
  // first. A UTF-16LE file whose first character is U+0000 is therefore taken as UTF-32LE.
  if (n >= 4 && at(0) == 0xFF && at(1) == 0xFE && at(2) == 0 && at(3) == 0) {
    code = FormatUtf32LE, len = 4;
  } else if (n >= 4 && at(0) == 0 && at(1) == 0 && at(2) == 0xFE && at(3) == 0xFF) {
    code = FormatUtf32BE, len = 4;
  } else if (n >= 3 && at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) {
    code = FormatUtf8, len = 3;
  } else if (n >= 2 && at(0) == 0xFF && at(1) == 0xFE) {
    code = FormatUtf16LE, len = 2;
  } else if (n >= 2 && at(0) == 0xFE && at(1) == 0xFF) {
    code = FormatUtf16BE, len = 2;
  }
  // With no mark, *markLength is 0, so callers can always slice the body at it.
  if (markLength) *markLength = len;
  return code;
}

namespace {

// Windows-1252 for the bytes 0x80-0x9F; 0 where it defines no character.
constexpr char16_t kWindows1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t EightBitChar(unsigned char b) {
  // Every byte outside 0x80-0x9F maps to the code point of the same value, as in Latin-1.
  if (b < 0x80 || b > 0x9F) return b;
  const char16_t c = kWindows1252[b - 0x80];
  // A zero entry means no character is defined there, so the byte keeps its own value.
  return c ? c : char16_t(b);
}

}  // namespace

QString DecodeEightBit(QByteArrayView bytes) {
  // fromLatin1 gives every byte the code point of equal value, so only the 0x80-0x9F characters
  // need remapping afterwards.
  QString out = QString::fromLatin1(bytes);
  for (QChar& c : out)
    if (c.unicode() >= 0x80 && c.unicode() <= 0x9F) c = QChar(EightBitChar(static_cast<unsigned char>(c.unicode())));
  return out;
}

bool EncodeEightBit(QChar ch, char* byte) {
  const char16_t u = ch.unicode();
  if (u <= 0xFF) {
    // 0x80-0x9F stand for themselves only where Windows-1252 is undefined.
    *byte = static_cast<char>(u);
    // The byte is written even when this returns false. Success means decoding that byte gives u
    // back: U+0041 is stored as 0x41 and returns true.
    return EightBitChar(static_cast<unsigned char>(u)) == u;
  }
  // Only u above 0xFF reaches this loop, so the table's zero entries can never match.
  for (int i = 0; i < 32; ++i) {
    if (kWindows1252[i] != u) continue;
    *byte = static_cast<char>(0x80 + i);
    return true;
  }
  return false;
}

namespace {

bool IsAscii(QByteArrayView b) {
  for (char c : b)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

QString DecodeWith(QStringConverter::Encoding enc, QByteArrayView b, bool* ok = nullptr) {
  // Stateless: each call decodes its input alone, and hasError reports any invalid sequence in it.
  QStringDecoder dec(enc, QStringConverter::Flag::Stateless);
  QString s = dec.decode(b);
  if (ok) *ok = !dec.hasError();
  return s;
}

}  // namespace

QString DecodeDetected(const QByteArray& bytes, TextFormat* format) {
  int mark = 0;
  format->code = DetectFormat(bytes, &mark);
  format->mark = bytes.left(mark);
  const QByteArrayView body = QByteArrayView(bytes).sliced(mark);
  switch (format->code) {
    case FormatUtf8: format->encoding = QStringConverter::Utf8; break;
    case FormatUtf16LE: format->encoding = QStringConverter::Utf16LE; break;
    case FormatUtf16BE: format->encoding = QStringConverter::Utf16BE; break;
    case FormatUtf32LE: format->encoding = QStringConverter::Utf32LE; break;
    case FormatUtf32BE: format->encoding = QStringConverter::Utf32BE; break;
    default: {
      // No mark: pure ASCII and anything that is not valid UTF-8 read one
      // byte per character; valid UTF-8 with non-ASCII bytes is taken as
      // UTF-8 so it is not encoded twice when written back.
      if (!IsAscii(body)) {
        bool ok = false;
        // For example, "caf" C3 A9 is valid UTF-8 and reads as "café". "caf" E9 is not valid
        // UTF-8, so it falls to the 8-bit path, where E9 is read as "é". This branch leaves
        // format->exact as the caller's TextFormat had it.
        QString s = DecodeWith(QStringConverter::Utf8, body, &ok);
        if (ok) {
          format->encoding = QStringConverter::Utf8;
          return s;
        }
      }
      format->encoding = QStringConverter::Latin1;
      return DecodeEightBit(body);
    }
  }
  QString text = DecodeWith(format->encoding, body, &format->exact);
  // A cut-off last code unit is not reported by the decoder.
  const qsizetype unit = (format->code == FormatUtf32LE || format->code == FormatUtf32BE) ? 4
                         : (format->code == FormatUtf16LE || format->code == FormatUtf16BE) ? 2 : 1;
  // For example, a UTF-16LE body of 5 bytes gives 5 % 2 = 1, so exact becomes false.
  if (body.size() % unit) format->exact = false;
  return text;
}

bool BytesMatchMark(const QByteArray& bytes) {
  int mark = 0;
  const int code = DetectFormat(bytes, &mark);
  // Without a mark there is nothing to check. UTF-8 is validated without being decoded; the other
  // marks are decoded fully and report through exact.
  if (code == FormatAscii) return true;
  if (code == FormatUtf8) return QByteArrayView(bytes).sliced(mark).isValidUtf8();
  TextFormat f;
  DecodeDetected(bytes, &f);
  return f.exact;
}

QString DecodeText(const QByteArray& bytes, Decoding decoding, int* format) {
  if (decoding == Decoding::PlainUtf8) {
    if (format) *format = FormatUtf8;
    // A mark is not looked for: it stays at the start of the first line.
    QStringDecoder dec(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return dec.decode(bytes);
  }
  TextFormat f;
  QString text = DecodeDetected(bytes, &f);
  if (format) *format = f.code;
  return text;
}

bool EncodeAs(const QString& text, const TextFormat& format, QByteArray* out) {
  *out = format.mark;
  if (format.encoding == QStringConverter::Latin1) {
    const qsizetype start = out->size();
    // One byte per character. On failure, *out holds the mark and a partly written body.
    out->resize(start + text.size());
    char* d = out->data() + start;
    for (QChar c : text)
      if (!EncodeEightBit(c, d++)) return false;
    return true;
  }
  QStringEncoder enc(format.encoding, QStringConverter::Flag::Stateless);
  out->append(QByteArray(enc.encode(text)));
  // hasError reports a character the encoding cannot represent.
  return !enc.hasError();
}

QString LinesWithEnds::join() const {
  QString out;
  // lines and ends are parallel lists of equal length, so join rebuilds the original text.
  for (qsizetype i = 0; i < lines.size(); ++i) out += lines[i] + ends[i];
  return out;
}

LinesWithEnds SplitKeepingEnds(QStringView text) {
  LinesWithEnds r;
  const qsizetype n = text.size();
  qsizetype start = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = text[i].unicode();
    if (c != u'\n' && c != u'\r') continue;
    r.lines.append(text.mid(start, i - start).toString());
    // A CR directly followed by LF is one line end; a lone CR or LF is kept as it is. For example,
    // "a\r\nb\n" gives lines {"a","b"} and ends {"\r\n","\n"}.
    const bool crlf = c == u'\r' && i + 1 < n && text[i + 1] == u'\n';
    r.ends.append(crlf ? QStringLiteral("\r\n") : QString(QChar(c)));
    if (crlf) ++i;
    start = i + 1;
  }
  // A text that ends in a line end adds no empty last line, and an empty text gives no lines.
  if (start < n) {
    r.lines.append(text.mid(start).toString());
    r.ends.append(QString());
  }
  return r;
}

QStringList SplitLines(QStringView text) {
  QStringList lines;
  const qsizetype n = text.size();
  const QChar* d = text.data();
  qsizetype start = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = d[i].unicode();
    if (c != u'\n' && c != u'\r') continue;
    lines.append(text.mid(start, i - start).toString());
    // Same splitting as SplitKeepingEnds, with the line ends dropped.
    if (c == u'\r' && i + 1 < n && d[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < n) lines.append(text.mid(start).toString());
  return lines;
}

namespace {

// Splits the bytes at LF, CR or CR LF and decodes each line on its own. Only
// for encodings in which those bytes never occur inside a character.
// Index of the next LF or CR at or after i, or n.
qsizetype NextLineEnd(const char* d, qsizetype i, qsizetype n) {
#if defined(__SSE2__)
  // Each step compares 16 bytes with LF and CR. movemask sets one bit per matching byte, and ctz
  // turns the lowest bit into the index of the first match. The tail, and builds without SSE2, go
  // byte by byte.
  const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
  for (; i + 16 <= n; i += 16) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(c, lf), _mm_cmpeq_epi8(c, cr)));
    if (mask) return i + __builtin_ctz(static_cast<unsigned>(mask));
  }
#endif
  while (i < n && d[i] != '\n' && d[i] != '\r') ++i;
  return i;
}

// What one pass over the bytes tells: whether all are ASCII and how many
// line ends ("\n", "\r" or "\r\n") there are at most.
struct ByteScan {
  // True when no byte is 0x80 or above.
  bool ascii = true;
  // Counts each CR and LF byte, so CR LF counts twice. The total is only an upper bound, used for
  // reserving.
  qsizetype ends = 0;
};

ByteScan ScanBytes(QByteArrayView b) {
  ByteScan r;
  const char* d = b.data();
  const qsizetype n = b.size();
  qsizetype i = 0;
  unsigned high = 0;
#if defined(__SSE2__)
  // Sixteen byte counters of line ends, summed before any can overflow.
  const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), zero = _mm_setzero_si128();
  // seen ORs together every byte loaded, so a lane's top bit is set if any byte in that lane was
  // 0x80 or above.
  __m128i seen = zero, counts = zero;
  auto sum = [&] {
    // sad_epu8 against zero adds the eight byte counters of each 64-bit half. The low sum is read
    // from element 0 and the high sum from 16-bit element 4.
    const __m128i s = _mm_sad_epu8(counts, zero);
    r.ends += _mm_cvtsi128_si32(s) + _mm_extract_epi16(s, 4);
    counts = zero;
  };
  for (int block = 0; i + 16 <= n; i += 16) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    seen = _mm_or_si128(seen, c);
    // cmpeq gives 0xFF, which is -1, for each match, so subtracting it adds 1 to that lane's
    // counter.
    counts = _mm_sub_epi8(counts, _mm_or_si128(_mm_cmpeq_epi8(c, lf), _mm_cmpeq_epi8(c, cr)));
    // A lane gains at most 1 per block, so 255 blocks can reach at most 255. That still fits in a
    // byte, and the counters are summed before they could wrap.
    if (++block == 255) {
      sum();
      block = 0;
    }
  }
  sum();
  // The top bits of the 16 lanes; nonzero when any block held a non-ASCII byte.
  high = static_cast<unsigned>(_mm_movemask_epi8(seen));
#endif
  for (; i < n; ++i) {
    high |= static_cast<unsigned char>(d[i]) & 0x80;
    if (d[i] == '\n' || d[i] == '\r') ++r.ends;
  }
  r.ascii = high == 0;
  return r;
}

template <typename Decode>
QStringList SplitBytes(QByteArrayView b, qsizetype ends, Decode decode) {
  QStringList lines;
  // Reserves ends + 1, an upper bound on the number of lines.
  lines.reserve(ends + 1);
  const char* d = b.data();
  const qsizetype n = b.size();
  qsizetype start = 0;
  for (qsizetype i = NextLineEnd(d, 0, n); i < n; i = NextLineEnd(d, i + 1, n)) {
    const char c = d[i];
    // decode receives each line's bytes without the line end.
    lines.append(decode(b.sliced(start, i - start)));
    if (c == '\r' && i + 1 < n && d[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < n) lines.append(decode(b.sliced(start)));
  return lines;
}

}  // namespace

bool IsAsciiBytes(QByteArrayView bytes) { return ScanBytes(bytes).ascii; }

void ForEachAsciiLine(QByteArrayView bytes, const std::function<void(const QString&)>& f) {
  const char* d = bytes.data();
  const qsizetype n = bytes.size();
  QString line;
  auto give = [&](qsizetype start, qsizetype end) {
    // A fresh string means the new line gets its own buffer instead of first copying the contents
    // of the one f kept.
    if (!line.isDetached()) line = QString();  // f kept the last one
    line.resize(end - start);
    char16_t* u = reinterpret_cast<char16_t*>(line.data());
    // Only ASCII bytes are passed here, so widening each byte gives the same result as Latin-1
    // decoding.
    for (qsizetype i = start; i < end; ++i) *u++ = static_cast<unsigned char>(d[i]);
    f(line);
  };
  qsizetype start = 0;
  for (qsizetype i = NextLineEnd(d, 0, n); i < n; i = NextLineEnd(d, i + 1, n)) {
    give(start, i);
    if (d[i] == '\r' && i + 1 < n && d[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < n) give(start, n);
}

QStringList DecodeLines(const QByteArray& bytes, Decoding decoding, int* format) {
  int mark = 0;
  int code = FormatUtf8;
  if (decoding == Decoding::Detected) {
    code = DetectFormat(bytes, &mark);
    // In UTF-16 and UTF-32, LF and CR bytes can occur inside other characters, so these are
    // decoded whole before splitting.
    if (code != FormatUtf8 && code != FormatAscii) return SplitLines(DecodeText(bytes, decoding, format));
  }
  if (format) *format = code;
  // In Detected mode a UTF-8 mark is cut off here. PlainUtf8 keeps mark at 0, so the mark bytes
  // stay in the body and reach the UTF-8 decoder.
  const QByteArrayView body = QByteArrayView(bytes).sliced(mark);
  const ByteScan scan = ScanBytes(body);
  // Plain ASCII reads the same in every encoding, and fastest as Latin-1.
  if (scan.ascii) return SplitBytes(body, scan.ends, [](QByteArrayView line) { return QString::fromLatin1(line); });
  // A U+FEFF at the start of a line is text, not a mark to drop.
  QStringDecoder decoder(QStringConverter::Utf8,
                         QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
  // One stateless decoder serves every line. This works because line ends are ASCII bytes, which
  // never occur inside a multi-byte UTF-8 sequence.
  auto utf8 = [&decoder](QByteArrayView line) { return QString(decoder.decode(line)); };
  // Detected text without a mark is UTF-8 only when the whole body is valid UTF-8; otherwise it is
  // 8-bit, the same rule DecodeDetected follows. *format stays FormatAscii in either case.
  if (decoding == Decoding::PlainUtf8 || code == FormatUtf8 || body.isValidUtf8())
    return SplitBytes(body, scan.ends, utf8);
  return SplitBytes(body, scan.ends, [](QByteArrayView line) { return DecodeEightBit(line); });
}

ReadStatus ReadLines(FileSystem& fs, const QString& path, Decoding decoding, QStringList* dest, int* format,
                     QString* err) {
  QByteArray bytes;
  const ReadStatus status = fs.Read(path, &bytes, err);
  // Decoded lines are appended after whatever *dest already holds.
  if (status == ReadStatus::Ok) dest->append(DecodeLines(bytes, decoding, format));
  return status;
}

int ProbeFormat(FileSystem& fs, const QString& path) {
  QByteArray bytes;
  switch (fs.Read(path, &bytes, nullptr)) {
    // Each read status maps to its own result. Only a readable file has its mark examined.
    case ReadStatus::Missing: return FormatNotFound;
    case ReadStatus::Unreadable: return FormatUnreadable;
    case ReadStatus::Ok: break;
  }
  return DetectFormat(bytes);
}

qsizetype CopyAsciiPrefix(QStringView text, char* d) {
  const char16_t* u = text.utf16();
  const qsizetype n = text.size();
  qsizetype i = 0;
#if defined(__SSE2__)
  // Eight units at a time.
  const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF80));
  for (; i + 8 <= n; i += 8) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u + i));
    // When any of the eight units is non-ASCII, the loop breaks. The scalar loop then copies the
    // ASCII units before that one and stops at it.
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(c, high), _mm_setzero_si128())) != 0xFFFF) break;
    // packus narrows the eight 16-bit units to bytes, and storel writes just those eight bytes.
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(c, c));
  }
#endif
  for (; i < n && u[i] < 0x80; ++i) d[i] = static_cast<char>(u[i]);
  return i;
}

QByteArray EncodeLines(const QStringList& lines, int format, bool* lossless) {
  if (lossless) *lossless = true;
  const bool utf8 = format == FormatUtf8;
  qsizetype units = 0;
  // The + 1 counts the LF that ends each line.
  for (const QString& l : lines) units += l.size() + 1;
  // Every UTF-16 unit takes at most three bytes in UTF-8, one in 8-bit.
  QByteArray out(3 + (utf8 ? 3 : 1) * units, Qt::Uninitialized);
  char* d = out.data();
  if (utf8) {
    // Only FormatUtf8 gets a mark; every other format code is written as 8-bit text.
    memcpy(d, "\xEF\xBB\xBF", 3);
    d += 3;
  }
  QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  for (const QString& l : lines) {
    const char16_t* u = reinterpret_cast<const char16_t*>(l.utf16());
    const qsizetype n = l.size();
    // The common ASCII part first.
    qsizetype i = CopyAsciiPrefix(l, d);
    d += i;
    if (i < n) {
      if (utf8) {
        // Encodes the rest of the line straight into the buffer and returns the position after the
        // last byte written.
        d = encoder.appendToBuffer(d, QStringView(u + i, n - i));
      } else {
        for (; i < n; ++i) {
          // A character that cannot be stored is skipped: d does not move, so the byte
          // EncodeEightBit wrote is overwritten by the next one.
          if (EncodeEightBit(QChar(u[i]), d))
            ++d;
          else if (lossless)
            *lossless = false;
        }
      }
    }
    *d++ = '\n';
  }
  // Cuts the buffer down to the bytes actually written.
  out.truncate(d - out.data());
  out.squeeze();  // hands the unused worst case back (shrinks in place)
  return out;
}

}  // namespace hw
