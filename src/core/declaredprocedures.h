#pragma once
// The procedures a file of PureBasic code declares: the name in each
// "Procedure Name()" or "Procedure.i Name()" line, in any letter case,
// indented or not. The line is text, or the ASCII bytes of a kept event
// file.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <utility>

#include "core/eventtext.h"
#include "core/textops.h"

namespace hw {
namespace procedures {

inline bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }
inline char16_t UnitAt(const QString& line, qsizetype k) { return line[k].unicode(); }
inline char16_t UnitAt(QByteArrayView line, qsizetype k) { return static_cast<unsigned char>(line[k]); }

}  // namespace procedures

// Where the name of the procedure a line declares starts, and its length;
// a length of 0 for any other line.
template <typename Line>
std::pair<qsizetype, qsizetype> DeclaredProcedure(const Line& line) {
  using procedures::IsBlank;
  auto at = [&](qsizetype k) { return procedures::UnitAt(line, k); };
  qsizetype i = 0;
  const qsizetype n = line.size();
  while (i < n && IsBlank(at(i))) ++i;
  constexpr QStringView kKeyword = u"PROCEDURE";
  if (n - i <= kKeyword.size()) return {0, 0};
  for (qsizetype k = 0; k < kKeyword.size(); ++k)
    if (UpperChar16(at(i + k)) != kKeyword[k].unicode()) return {0, 0};
  i += kKeyword.size();
  if (at(i) == u'.') {  // a return type
    while (i < n && !IsBlank(at(i))) ++i;
  } else if (!IsBlank(at(i))) {
    return {0, 0};  // ProcedureReturn, ProcedureC, ...
  }
  while (i < n && IsBlank(at(i))) ++i;
  const qsizetype start = i;
  while (i < n && at(i) != u'(' && !IsBlank(at(i))) ++i;
  return {start, i - start};
}

// Calls f with the name of every procedure an event file declares, in
// order: from its lines, then from its kept bytes.
template <typename F>
void ForEachDeclaredProcedure(const QStringList& lines, const QByteArray& kept, F&& f) {
  for (const QString& line : lines) {
    const auto [start, size] = DeclaredProcedure(line);
    if (size) f(QStringView(line).mid(start, size));
  }
  QString name;  // a buffer for the names of a kept file's procedures
  ForEachEventByteLineStartingWith(kept, 'P', [&](QByteArrayView line) {
    const auto [start, size] = DeclaredProcedure(line);
    if (!size) return;
    name.resize(size);
    std::copy_n(line.data() + start, size, reinterpret_cast<char16_t*>(name.data()));
    f(QStringView(name));
  });
}

}  // namespace hw
