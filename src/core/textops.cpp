#include "core/textops.h"

#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hw {
namespace {

// Index of the first c in s[from, n), or -1; eight units at a time where the
// processor allows.
qsizetype FindUnit(const char16_t* s, qsizetype from, qsizetype n, char16_t c) {
  qsizetype i = from;
#if defined(__SSE2__)
  const __m128i needle = _mm_set1_epi16(static_cast<short>(c));
  for (; i + 8 <= n; i += 8) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const int mask = _mm_movemask_epi8(_mm_cmpeq_epi16(chunk, needle));
    if (mask) return i + __builtin_ctz(static_cast<unsigned>(mask)) / 2;
  }
#endif
  for (; i < n; ++i)
    if (s[i] == c) return i;
  return -1;
}

// Index of the first a or b in s[from, n), or -1.
qsizetype FindEitherUnit(const char16_t* s, qsizetype from, qsizetype n, char16_t a, char16_t b) {
  qsizetype i = from;
#if defined(__SSE2__)
  const __m128i na = _mm_set1_epi16(static_cast<short>(a)), nb = _mm_set1_epi16(static_cast<short>(b));
  for (; i + 8 <= n; i += 8) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(chunk, na), _mm_cmpeq_epi16(chunk, nb)));
    if (mask) return i + __builtin_ctz(static_cast<unsigned>(mask)) / 2;
  }
#endif
  for (; i < n; ++i)
    if (s[i] == a || s[i] == b) return i;
  return -1;
}

}  // namespace

qsizetype FindAnyUnit(QStringView text, qsizetype from, char16_t a, char16_t b, char16_t c) {
  const char16_t* s = text.utf16();
  const qsizetype n = text.size();
  qsizetype i = from;
#if defined(__SSE2__)
  const __m128i na = _mm_set1_epi16(static_cast<short>(a)), nb = _mm_set1_epi16(static_cast<short>(b)),
                nc = _mm_set1_epi16(static_cast<short>(c));
  for (; i + 8 <= n; i += 8) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i hits =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(chunk, na), _mm_cmpeq_epi16(chunk, nb)), _mm_cmpeq_epi16(chunk, nc));
    if (const int mask = _mm_movemask_epi8(hits)) return i + __builtin_ctz(static_cast<unsigned>(mask)) / 2;
  }
#endif
  for (; i < n; ++i)
    if (s[i] == a || s[i] == b || s[i] == c) return i;
  return -1;
}

namespace {

// Writes the upper case of s[0, n) to d.
void UpperInto(const char16_t* s, qsizetype n, char16_t* d) {
  qsizetype i = 0;
#if defined(__SSE2__)
  // Eight ASCII units at a time: subtract 0x20 where the unit is a to z.
  const __m128i below = _mm_set1_epi16(u'a' - 1), above = _mm_set1_epi16(u'z' + 1);
  const __m128i delta = _mm_set1_epi16(0x20), high = _mm_set1_epi16(static_cast<short>(0xFF80));
  for (; i + 8 <= n; i += 8) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(c, high), _mm_setzero_si128())) != 0xFFFF) break;
    const __m128i lower = _mm_and_si128(_mm_cmpgt_epi16(c, below), _mm_cmplt_epi16(c, above));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_sub_epi16(c, _mm_and_si128(lower, delta)));
  }
#endif
  for (; i < n; ++i) d[i] = UpperChar16(s[i]);
}

}  // namespace

QString Concat(std::initializer_list<QStringView> parts) {
  qsizetype size = 0;
  for (QStringView p : parts) size += p.size();
  QString out(size, Qt::Uninitialized);
  QChar* d = out.data();
  for (QStringView p : parts) {
    std::copy_n(p.data(), p.size(), d);
    d += p.size();
  }
  return out;
}

QString UpperCase(QStringView text) {
  QString out(text.size(), Qt::Uninitialized);
  UpperInto(text.utf16(), text.size(), reinterpret_cast<char16_t*>(out.data()));
  return out;
}

void UpperCaseInto(QStringView text, QString& out) {
  out.resize(text.size());
  UpperInto(text.utf16(), text.size(), reinterpret_cast<char16_t*>(out.data()));
}

bool SameUpper(QStringView a, QStringView b) {
  if (a.size() != b.size()) return false;
  const char16_t* x = a.utf16();
  const char16_t* y = b.utf16();
  for (qsizetype i = 0; i < a.size(); ++i)
    if (x[i] != y[i] && UpperChar16(x[i]) != UpperChar16(y[i])) return false;
  return true;
}

QStringView TrimmedView(QStringView text) {
  qsizetype b = 0, e = text.size();
  while (b < e && text[b] == u' ') ++b;
  while (e > b && text[e - 1] == u' ') --e;
  while (b < e && text[b] == u'\t') ++b;
  while (e > b && text[e - 1] == u'\t') --e;
  return text.mid(b, e - b);
}

qsizetype FindText(QStringView text, QStringView pattern, qsizetype start) {
  const qsizetype n = text.size(), k = pattern.size();
  if (n == 0 || k == 0) return 0;
  if (start < 1) start = 1;
  if (start > n) return 0;
  // Lines are short and searched many times: the vectorised search for the
  // first character, then a compare, beats a general substring search's
  // set-up cost.
  const char16_t* t = text.utf16();
  const char16_t* p = pattern.utf16();
  const qsizetype last = n - k;
  for (qsizetype i = start - 1; i <= last;) {
    const qsizetype j = FindUnit(t, i, last + 1, p[0]);
    if (j < 0) return 0;
    if (std::memcmp(t + j + 1, p + 1, (k - 1) * sizeof(char16_t)) == 0) return j + 1;
    i = j + 1;
  }
  return 0;
}

qsizetype FindIgnoringCase(QStringView text, QStringView keyword, qsizetype start) {
  const qsizetype n = text.size(), k = keyword.size();
  if (n == 0 || k == 0) return 0;
  if (start < 1) start = 1;
  if (start > n) return 0;
  const char16_t* t = text.utf16();
  const char16_t* kw = keyword.utf16();
  // A text character matches when its upper case equals the keyword's; for
  // the first character that is one of at most two code units.
  const char16_t first = UpperChar16(kw[0]);
  const bool hasLower = (first >= u'A' && first <= u'Z') || (first >= 0xC0 && first <= 0xDE && first != 0xD7);
  const char16_t firstLower = hasLower ? char16_t(first + 32) : first;
  for (qsizetype i = start - 1; i + k <= n; ++i) {
    i = FindEitherUnit(t, i, n - k + 1, first, firstLower);
    if (i < 0) return 0;
    qsizetype j = 1;
    while (j < k && UpperChar16(t[i + j]) == UpperChar16(kw[j])) ++j;
    if (j == k) return i + 1;
  }
  return 0;
}

qsizetype FindReverse(QStringView text, QStringView pattern, qsizetype start) {
  if (start == 0) start = text.size();
  if (start < 1) return 0;
  const qsizetype k = pattern.size();
  if (k == 0) return start;  // the empty text is found at the first position tried
  const char16_t* t = text.utf16();
  const char16_t* p = pattern.utf16();
  for (qsizetype i = qMin(start, text.size() - k + 1); i >= 1; --i)
    if (t[i - 1] == p[0] && std::memcmp(t + i, p + 1, (k - 1) * sizeof(char16_t)) == 0) return i;
  return 0;
}

void KeywordLine::Reset(QStringView text) {
  text_ = text;
  parens_.clear();  // its buffer is reused from line to line
  beforeParen_ = 0;
  const char16_t* t = text.utf16();
  const qsizetype n = text.size();
  for (qsizetype i = FindUnit(t, 0, n, u'('); i >= 0; i = FindUnit(t, i + 1, n, u'(')) {
    parens_.push_back(i);
    if (i > 0) beforeParen_ |= BeforeParenBit(t[i - 1]);
  }
}

namespace {

// Whether the k units at t equal the upper-case keyword kw once upper-cased.
bool MatchesUpper(const char16_t* t, const char16_t* kw, qsizetype k) {
  for (qsizetype j = 0; j < k; ++j)
    if (UpperChar16(t[j]) != kw[j]) return false;
  return true;
}

}  // namespace

qsizetype FindKeyword(QStringView text, const Keyword& keyword, qsizetype start) {
  const qsizetype n = text.size(), k = keyword.size();
  if (n == 0 || k == 0 || start > n) return 0;
  if (start < 1) start = 1;
  const char16_t* t = text.utf16();
  const char16_t* kw = keyword.text().utf16();
  // Scan for the anchor unit in either case, then compare.
  const qsizetype a = keyword.anchor();
  const char16_t upper = kw[a];
  const bool letter = (upper >= u'A' && upper <= u'Z') || (upper >= 0xC0 && upper <= 0xDE && upper != 0xD7);
  const char16_t lower = letter ? char16_t(upper + 32) : upper;
  for (qsizetype j = start - 1 + a; j + (k - a) <= n; ++j) {
    j = FindEitherUnit(t, j, n - (k - a) + 1, upper, lower);
    if (j < 0) return 0;
    if (MatchesUpper(t + j - a, kw, k)) return j - a + 1;
  }
  return 0;
}

qsizetype KeywordLine::Search(const Keyword& keyword, qsizetype start) const {
  const qsizetype q = keyword.paren();
  if (q < 0) return FindKeyword(text_, keyword, start);
  const qsizetype n = text_.size(), k = keyword.size();
  if (start < 1) start = 1;
  // Every occurrence has its last "(" on one of the line's, in the same order.
  for (qsizetype paren : parens_) {
    const qsizetype s = paren - q;
    if (s < start - 1) continue;
    if (s + k > n) return 0;
    if (MatchesUpper(text_.utf16() + s, keyword.text().utf16(), k)) return s + 1;
  }
  return 0;
}

QString LeftPart(QStringView text, qsizetype n) {
  if (n <= 0) return QString();
  return text.left(n).toString();
}

QString MidPart(QStringView text, qsizetype start, qsizetype n) {
  if (start < 1) start = 1;
  if (start > text.size() || n <= 0) return QString();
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
  qsizetype p = FindIgnoringCase(text, search, 1);
  if (p == 0) return text.toString();
  QString out;
  out.reserve(text.size() + replacement.size());
  qsizetype from = 1;
  while (p > 0) {
    out.append(text.mid(from - 1, p - from));
    out.append(replacement);
    from = p + search.size();
    p = from > text.size() ? 0 : FindIgnoringCase(text, search, from);
  }
  out.append(text.mid(from - 1));
  return out;
}

}  // namespace hw

namespace hw {

QString ReplaceWholeWord(const QString& text, QStringView find, QStringView replacement, qsizetype replaceLength) {
  const qsizetype len = find.size();
  const qsizetype replaced = replaceLength < 0 ? len : std::min(replaceLength, len);
  if (len == 0 || !FindIgnoringCase(text, find, 1)) return text;
  QString out;
  qsizetype copied = 0;  // characters of text already in out
  qsizetype from = 1;
  while (qsizetype pos = FindIgnoringCase(text, find, from)) {
    // The character before a match is the last one written, which may come
    // from an earlier replacement.
    const QChar before = pos - 1 > copied ? text[pos - 2] : (out.isEmpty() ? QChar() : out.back());
    // Only ASCII letters, digits and "_" continue a word; every other
    // character, non-ASCII letters included, is a boundary.
    const bool left = (pos == 1) || !IsWordChar(before);
    const bool right = pos + len > text.size() || !IsWordChar(text[pos + len - 1]);
    if (left && right) {
      out.append(QStringView(text).mid(copied, pos - 1 - copied));
      out.append(replacement);
      copied = pos - 1 + replaced;
      from = pos + len;
    } else {
      from = pos + 1;
    }
    if (from > text.size()) break;
  }
  if (copied == 0 && out.isEmpty()) return text;
  out.append(QStringView(text).mid(copied));
  return out;
}

}  // namespace hw
