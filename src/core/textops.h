#pragma once
// The text operations every pass of the interpreter, the generator and the
// updaters cuts lines with. Positions are 1-based character positions, 0 means
// "not found"; the edge rules are part of the contract because callers do
// arithmetic on search results without testing them first.

#include <QList>
#include <QString>
#include <initializer_list>
#include <QStringView>
#include <cstddef>
#include <vector>

namespace hw {

inline qsizetype Length(QStringView text) { return text.size(); }

// Per-character upper-case mapping that never changes the length: ASCII and
// Latin-1 letters; every other character stays as it is. No character
// outside ASCII maps into ASCII, so ASCII keywords match ASCII text only.
inline char16_t UpperChar16(char16_t u) {
  if (u >= u'a' && u <= u'z') return char16_t(u - 32);
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return char16_t(u - 32);
  return u;
}
inline QChar UpperChar(QChar c) { return QChar(UpperChar16(c.unicode())); }
QString UpperCase(QStringView text);
// The 0-based index of the first a, b or c in text from index from on, or -1.
qsizetype FindAnyUnit(QStringView text, qsizetype from, char16_t a, char16_t b, char16_t c);
// The parts one after the other, in one allocation.
QString Concat(std::initializer_list<QStringView> parts);
// UpperCase into out, whose buffer is reused when it is large enough.
void UpperCaseInto(QStringView text, QString& out);
// Whether a and b are equal once both are upper-cased as UpperCase does.
bool SameUpper(QStringView a, QStringView b);
// The text without the spaces, then the tabs, at either end (no copy).
QStringView TrimmedView(QStringView text);

// First occurrence of pattern at or after start (case-sensitive). A start of
// 0 or less counts as 1; a start past the end, an empty text or an empty
// pattern finds nothing.
qsizetype FindText(QStringView text, QStringView pattern, qsizetype start = 1);
inline qsizetype FindText(QStringView text, QChar c, qsizetype start = 1) {
  return FindText(text, QStringView(&c, 1), start);
}
// As FindText on the upper-cased text and pattern.
qsizetype FindIgnoringCase(QStringView text, QStringView pattern, qsizetype start = 1);
// Highest position at or below start where pattern begins; start 0 means the
// end of the text.
qsizetype FindReverse(QStringView text, QStringView pattern, qsizetype start = 0);
inline qsizetype FindReverse(QStringView text, QChar c, qsizetype start = 0) {
  return FindReverse(text, QStringView(&c, 1), start);
}

QString LeftPart(QStringView text, qsizetype n);
QString MidPart(QStringView text, qsizetype start, qsizetype n);
QString RestFrom(QStringView text, qsizetype start);
QString TrimSpaces(QStringView text);
QString TrimChar(QStringView text, QChar c);

// An upper-case keyword with what its searches need worked out once: where
// its last "(" is, and the unit a search scans for (that "(", few lines
// having many, or else the keyword's rarest letter in code). A literal
// becomes one at compile time (a literal with a lower-case letter does not
// compile); a keyword views its text.
class Keyword {
 public:
  template <std::size_t N>
  consteval Keyword(const char16_t (&text)[N]) : Keyword(QStringView(text, qsizetype(N - 1)), 0) {
    for (std::size_t i = 0; i + 1 < N; ++i)
      if (text[i] >= u'a' && text[i] <= u'z') throw "a keyword is written in upper case";
  }
  explicit constexpr Keyword(QStringView text) : Keyword(text, 0) {}

  constexpr QStringView text() const { return text_; }
  constexpr qsizetype size() const { return text_.size(); }
  // The index of the last "(", or -1.
  constexpr qsizetype paren() const { return paren_; }
  // The index of the unit a search scans for.
  constexpr qsizetype anchor() const { return anchor_; }
  // The unit before the last "(", upper-cased (0 when there is none).
  constexpr char16_t beforeParen() const { return paren_ > 0 ? text_[paren_ - 1].unicode() : 0; }

 private:
  constexpr Keyword(QStringView text, int) : text_(text) {
    for (qsizetype i = 0; i < text.size(); ++i)
      if (text[i] == u'(') paren_ = i;
    for (qsizetype i = 1; i < text.size(); ++i)
      if (Rarity(text[i].unicode()) > Rarity(text[anchor_].unicode())) anchor_ = i;
    if (paren_ >= 0) anchor_ = paren_;
  }
  // Letters by how seldom they occur in upper-cased code; anything else
  // (blanks, digits, punctuation) counts as common.
  static constexpr int Rarity(char16_t c) {
    constexpr char16_t kCommonFirst[] = u"ETAONIRSDLGUCMBPFHWYVKXJQZ";
    for (int i = 0; kCommonFirst[i]; ++i)
      if (kCommonFirst[i] == c) return i + 1;
    return 0;
  }

  QStringView text_;
  qsizetype paren_ = -1;
  qsizetype anchor_ = 0;
};

// As FindIgnoringCase(text, keyword.text(), start), for an upper-case
// keyword.
qsizetype FindKeyword(QStringView text, const Keyword& keyword, qsizetype start = 1);

// A line prepared once for many keyword searches: Find(k) equals
// FindKeyword(line, k) for an upper-case keyword k. A keyword that
// holds "(" is only compared where the line has a "(", so a line costs one
// scan however many keywords are tried. The line is not copied: it must
// stay as it is while the KeywordLine is used.
class KeywordLine {
 public:
  KeywordLine() = default;
  explicit KeywordLine(QStringView text) { Reset(text); }
  void Reset(QStringView text);
  // The line the searches look at.
  QStringView text() const { return text_; }
  qsizetype Find(const Keyword& keyword, qsizetype start = 1) const {
    // Most keywords end in a letter no "(" of the line follows.
    if (keyword.paren() > 0 && !(beforeParen_ & BeforeParenBit(keyword.beforeParen()))) return 0;
    return Search(keyword, start);
  }

 private:
  qsizetype Search(const Keyword& keyword, qsizetype start) const;
  // A bit per letter A to Z (either case), and one for any other character.
  static quint32 BeforeParenBit(char16_t c) {
    c = UpperChar16(c);
    return c >= u'A' && c <= u'Z' ? 1u << (c - u'A') : 1u << 26;
  }

  QStringView text_;
  std::vector<qsizetype> parens_;  // 0-based positions of "("
  quint32 beforeParen_ = 0;        // the characters just before them
};

// Replaces every occurrence of search (compared after upper-casing both sides)
// by replacement, left to right, without rescanning inserted text.
QString ReplaceIgnoringCase(QStringView text, QStringView search, QStringView replacement);

}  // namespace hw

namespace hw {

// Replaces every whole-word occurrence of find (letter case ignored) by
// replacement. A match counts only when the characters around it are not
// ASCII letters, digits or "_". The search goes on after the inserted text,
// so a replacement that contains find cannot loop. With a replaceLength of 0
// or more only that many leading characters of each match are replaced; the
// rest of the match keeps its text.
QString ReplaceWholeWord(const QString& text, QStringView find, QStringView replacement,
                         qsizetype replaceLength = -1);

// True for the characters that continue a word: ASCII letters, digits, "_".
inline bool IsWordChar(QChar ch) {
  const char16_t c = ch.unicode();
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

// True for a name PureBasic takes as a constant's (after its "#"): an ASCII
// letter or "_", then ASCII letters, digits and "_".
inline bool IsPureBasicName(QStringView name) {
  if (name.isEmpty() || (name[0] >= u'0' && name[0] <= u'9')) return false;
  for (QChar c : name)
    if (!IsWordChar(c)) return false;
  return true;
}

}  // namespace hw
