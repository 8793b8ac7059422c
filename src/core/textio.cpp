#include "core/textio.h"

#include "core/model.h"

#include <QStringDecoder>

namespace hw {

int DetectFormat(const QByteArray& b, int* markLength) {
  auto at = [&](int i) { return static_cast<unsigned char>(b[i]); };
  int code = FormatAscii, len = 0;
  const qsizetype n = b.size();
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
  if (markLength) *markLength = len;
  return code;
}

namespace {

bool IsAscii(QByteArrayView b) {
  for (char c : b)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

QString DecodeWith(QStringConverter::Encoding enc, QByteArrayView b, bool* ok = nullptr) {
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
        QString s = DecodeWith(QStringConverter::Utf8, body, &ok);
        if (ok) {
          format->encoding = QStringConverter::Utf8;
          return s;
        }
      }
      format->encoding = QStringConverter::Latin1;
      return QString::fromLatin1(body);
    }
  }
  QString text = DecodeWith(format->encoding, body, &format->exact);
  // A cut-off last code unit is not reported by the decoder.
  const qsizetype unit = (format->code == FormatUtf32LE || format->code == FormatUtf32BE) ? 4
                         : (format->code == FormatUtf16LE || format->code == FormatUtf16BE) ? 2 : 1;
  if (body.size() % unit) format->exact = false;
  return text;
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
    for (QChar c : text)
      if (c.unicode() > 0xFF) return false;
    out->append(text.toLatin1());
    return true;
  }
  QStringEncoder enc(format.encoding, QStringConverter::Flag::Stateless);
  out->append(QByteArray(enc.encode(text)));
  return !enc.hasError();
}

QString LinesWithEnds::join() const {
  QString out;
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
    const bool crlf = c == u'\r' && i + 1 < n && text[i + 1] == u'\n';
    r.ends.append(crlf ? QStringLiteral("\r\n") : QString(QChar(c)));
    if (crlf) ++i;
    start = i + 1;
  }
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
    if (c == u'\r' && i + 1 < n && d[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < n) lines.append(text.mid(start).toString());
  return lines;
}

bool ReadLines(FileSystem& fs, const QString& path, Decoding decoding, QStringList* dest, int* format, QString* err) {
  QByteArray bytes;
  if (!fs.ReadFile(path, &bytes, err)) return false;
  dest->append(SplitLines(DecodeText(bytes, decoding, format)));
  return true;
}

int ProbeFormat(FileSystem& fs, const QString& path) {
  QByteArray bytes;
  if (!fs.ReadFile(path, &bytes, nullptr)) return FormatNotFound;
  return DetectFormat(bytes);
}

QByteArray EncodeLines(const QStringList& lines, int format, bool* lossless) {
  if (lossless) *lossless = true;
  QByteArray out;
  qsizetype total = 3;
  for (const QString& l : lines) total += l.size() + 1;
  if (format == FormatUtf8) {
    out.reserve(total + total / 4);
    out.append("\xEF\xBB\xBF", 3);
    for (const QString& l : lines) {
      out.append(l.toUtf8());
      out.append('\n');
    }
    return out;
  }
  out.reserve(total);
  for (const QString& l : lines) {
    for (QChar c : l) {
      if (c.unicode() <= 0xFF)
        out.append(static_cast<char>(c.unicode()));
      else if (lossless)
        *lossless = false;
    }
    out.append('\n');
  }
  return out;
}

}  // namespace hw
