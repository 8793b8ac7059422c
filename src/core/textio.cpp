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

QString DecodeText(const QByteArray& bytes, Decoding decoding, int* format) {
  if (decoding == Decoding::PlainUtf8) {
    if (format) *format = FormatUtf8;
    return QString::fromUtf8(bytes);
  }
  int mark = 0;
  const int code = DetectFormat(bytes, &mark);
  if (format) *format = code;
  const QByteArrayView body = QByteArrayView(bytes).sliced(mark);
  switch (code) {
    case FormatUtf8: return QString::fromUtf8(body);
    case FormatUtf16LE: return DecodeWith(QStringConverter::Utf16LE, body);
    case FormatUtf16BE: return DecodeWith(QStringConverter::Utf16BE, body);
    case FormatUtf32LE: return DecodeWith(QStringConverter::Utf32LE, body);
    case FormatUtf32BE: return DecodeWith(QStringConverter::Utf32BE, body);
    default: break;
  }
  // No mark: pure ASCII and anything that is not valid UTF-8 read one byte
  // per character; valid UTF-8 with non-ASCII bytes is taken as UTF-8 so it
  // is not encoded twice when written back.
  if (!IsAscii(body)) {
    bool ok = false;
    QString s = DecodeWith(QStringConverter::Utf8, body, &ok);
    if (ok) return s;
  }
  return QString::fromLatin1(body);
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
