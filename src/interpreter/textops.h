#pragma once
// The text operations every pass of the interpreter, the generator and the
// updaters cuts lines with. Positions are 1-based character positions, 0 means
// "not found"; the edge rules are part of the contract because callers do
// arithmetic on search results without testing them first.

#include <QString>
#include <QStringView>

namespace hw {

inline qsizetype Length(QStringView text) { return text.size(); }

// Per-character upper-case mapping that never changes the length.
inline QChar UpperChar(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x80) return (u >= u'a' && u <= u'z') ? QChar(char16_t(u - 32)) : c;
  if (c.isSurrogate()) return c;
  const char32_t up = QChar::toUpper(char32_t(u));
  return up > 0xFFFF ? c : QChar(char16_t(up));
}
QString UpperCase(QStringView text);

// First occurrence of pattern at or after start (case-sensitive). A start of
// 0 or less counts as 1; a start past the end, an empty text or an empty
// pattern finds nothing.
qsizetype FindText(QStringView text, QStringView pattern, qsizetype start = 1);
inline qsizetype FindText(QStringView text, QChar c, qsizetype start = 1) {
  return FindText(text, QStringView(&c, 1), start);
}
// As FindText on the upper-cased text and keyword.
qsizetype FindKeyword(QStringView text, QStringView keyword, qsizetype start = 1);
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

// True when the upper-cased text contains the upper-case keyword.
inline bool ContainsKeyword(QStringView text, QStringView keyword) { return FindKeyword(text, keyword) > 0; }

// Replaces every occurrence of search (compared after upper-casing both sides)
// by replacement, left to right, without rescanning inserted text.
QString ReplaceIgnoringCase(QStringView text, QStringView search, QStringView replacement);

}  // namespace hw

namespace hw {

// Replaces every whole-word occurrence of find (letter case ignored) by
// replacement. A match counts only when the characters around it are not
// ASCII letters, digits or "_". The search goes on after the inserted text,
// so a replacement that contains find cannot loop.
QString ReplaceWholeWord(QStringView text, QStringView find, QStringView replacement);

}  // namespace hw
