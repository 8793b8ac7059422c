/*
 * Text helpers for the interpreter that work on 1-based character positions and return 0 when
 * nothing is found. Case-insensitive matching upper-cases one character at a time through
 * UpperChar, so positions in the upper-cased form line up with the original text. The search
 * functions (FindText, FindKeyword, FindReverse) supply positions; MidPart, LeftPart and RestFrom
 * cut the text at those positions. The two replace functions scan with FindKeyword and rebuild the
 * text from left to right.
 */
#include "interpreter/textops.h"

namespace hw {

QString UpperCase(QStringView text) {
  // UpperChar never changes the length, so the uninitialized buffer gets exactly one write per
  // slot.
  QString out(text.size(), Qt::Uninitialized);
  QChar* d = out.data();
  for (qsizetype i = 0; i < text.size(); ++i) d[i] = UpperChar(text[i]);
  return out;
}

qsizetype FindText(QStringView text, QStringView pattern, qsizetype start) {
  if (text.isEmpty() || pattern.isEmpty()) return 0;
  if (start < 1) start = 1;
  if (start > text.size()) return 0;
  // indexOf returns -1 when there is no match, so adding 1 gives the 0 for "not found".
  return text.indexOf(pattern, start - 1, Qt::CaseSensitive) + 1;
}

qsizetype FindKeyword(QStringView text, QStringView keyword, qsizetype start) {
  const qsizetype n = text.size(), k = keyword.size();
  if (n == 0 || k == 0) return 0;
  if (start < 1) start = 1;
  if (start > n) return 0;
  // Upper-case the keyword once; compare the text char by char.
  QChar first = UpperChar(keyword[0]);
  QString key = UpperCase(keyword);
  // The loop stops once fewer than k characters remain, so text[i + j] stays in range.
  for (qsizetype i = start - 1; i + k <= n; ++i) {
    if (UpperChar(text[i]) != first) continue;
    qsizetype j = 1;
    while (j < k && UpperChar(text[i + j]) == key[j]) ++j;
    // A full match returns its 1-based position; a partial match tries the next start position.
    if (j == k) return i + 1;
  }
  return 0;
}

qsizetype FindReverse(QStringView text, QStringView pattern, qsizetype start) {
  if (start == 0) start = text.size();
  if (start < 1) return 0;
  const qsizetype k = pattern.size();
  if (k == 0) return start;  // the empty text is found at the first position tried
  // Starts at the last position where the whole pattern still fits. For "abcab" with "ab" and
  // start 0: start becomes 5, i begins at min(5, 4) = 4, and mid(3, 2) is "ab", so the result is
  // 4.
  for (qsizetype i = qMin(start, text.size() - k + 1); i >= 1; --i)
    if (text.mid(i - 1, k) == pattern) return i;
  return 0;
}

QString LeftPart(QStringView text, qsizetype n) {
  if (n <= 0) return QString();
  return text.left(n).toString();
}

QString MidPart(QStringView text, qsizetype start, qsizetype n) {
  if (start < 1) start = 1;
  if (start > text.size() || n <= 0) return QString();
  // The length is clamped to what remains from start, so the result never runs past the end.
  return text.mid(start - 1, qMin(n, text.size() - start + 1)).toString();
}

QString RestFrom(QStringView text, qsizetype start) { return MidPart(text, start, text.size() - start + 1); }

QString TrimChar(QStringView text, QChar c) {
  qsizetype b = 0, e = text.size();
  while (b < e && text[b] == c) ++b;
  while (e > b && text[e - 1] == c) --e;
  return text.mid(b, e - b).toString();
}

QString TrimSpaces(QStringView text) { return TrimChar(text, QLatin1Char(' ')); }

QString ReplaceIgnoringCase(QStringView text, QStringView search, QStringView replacement) {
  qsizetype p = FindKeyword(text, search, 1);
  if (p == 0) return text.toString();
  QString out;
  out.reserve(text.size() + replacement.size());
  qsizetype from = 1;
  while (p > 0) {
    out.append(text.mid(from - 1, p - from));
    out.append(replacement);
    from = p + search.size();
    // Searching resumes after the inserted match, so replacement text is never scanned. For "aXa"
    // with "x" and "yy": "a" and "yy" are written, from becomes 3, no further match, and the
    // result is "ayya".
    p = from > text.size() ? 0 : FindKeyword(text, search, from);
  }
  out.append(text.mid(from - 1));
  return out;
}

}  // namespace hw

namespace hw {
namespace {

// Only ASCII letters, digits and "_" continue a word; every other
// character, non-ASCII letters included, is a boundary.
bool IsWordChar(QChar ch) {
  const char16_t c = ch.unicode();
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

}  // namespace

QString ReplaceWholeWord(QStringView text, QStringView find, QStringView replacement) {
  const qsizetype len = find.size();
  if (len == 0) return text.toString();
  QString out;
  qsizetype copied = 0;  // characters of text already in out
  qsizetype from = 1;
  while (qsizetype pos = FindKeyword(text, find, from)) {
    // The character before a match is the last one written, which may come
    // from an earlier replacement.
    const QChar before = pos - 1 > copied ? text[pos - 2] : (out.isEmpty() ? QChar() : out.back());
    const bool left = (pos == 1) || !IsWordChar(before);
    // A match that ends exactly at the end of the text has nothing after it, so its right side
    // counts as a boundary.
    const bool right = pos + len > text.size() || !IsWordChar(text[pos + len - 1]);
    if (left && right) {
      out.append(text.mid(copied, pos - 1 - copied));
      out.append(replacement);
      copied = pos - 1 + len;
      from = pos + len;
    } else {
      // A rejected match moves on by one character, so an overlapping whole-word match is still
      // found.
      from = pos + 1;
    }
    if (from > text.size()) break;
  }
  // If nothing was replaced, the text is returned as it was.
  if (copied == 0 && out.isEmpty()) return text.toString();
  out.append(text.mid(copied));
  return out;
}

}  // namespace hw
