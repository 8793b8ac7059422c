// Embedded images and kept declarations of form-designer files.

#include "generator/formfile.h"

#include "core/model.h"
#include "core/textops.h"

namespace hw {
namespace {

// The position of an upper-case keyword in the line, when no ";" stands at
// or before it.
qsizetype UncommentedKeyword(const QString& line, const Keyword& upperKeyword) {
  const qsizetype p = FindKeyword(line, upperKeyword);
  return p && FindReverse(line, QLatin1Char(';'), p) == 0 ? p : 0;
}

// The word that starts at position p (1-based), or after the blanks there.
QString WordAt(const QString& line, qsizetype p) {
  while (p <= line.size() && (line[p - 1] == u' ' || line[p - 1] == u'\t')) ++p;
  qsizetype e = p;
  while (e <= line.size() && IsWordChar(line[e - 1])) ++e;
  return MidPart(line, p, e - p);
}

// The name a "Procedure" or "Declare" line (trimmed, upper-cased) gives: the
// keyword with its variants ("ProcedureC", "DeclareDLL"), an optional
// ".type", then the name.
QString DeclaredName(const QString& upper, qsizetype keywordLength) {
  qsizetype p = keywordLength + 1;
  while (p <= upper.size() && IsWordChar(upper[p - 1])) ++p;  // C, DLL, CDLL
  if (p <= upper.size() && upper[p - 1] == u'.') {
    ++p;
    while (p <= upper.size() && IsWordChar(upper[p - 1])) ++p;
  }
  return WordAt(upper, p);
}

// A plain variable: "Img_0", not "Global Img_0" or "*Img".
bool IsVariableName(const QString& s) {
  if (s.isEmpty() || s[0].isDigit()) return false;
  for (QChar c : s)
    if (!IsWordChar(c)) return false;
  return true;
}

bool IsLabelLine(QStringView trimmed) {
  if (trimmed.size() < 2 || !trimmed.endsWith(QLatin1Char(':'))) return false;
  for (qsizetype i = 0; i + 1 < trimmed.size(); ++i)
    if (!IsWordChar(trimmed[i])) return false;
  return true;
}

// Whether the trimmed line starts with the keyword (upper case), in any
// letter case.
bool StartsWithKeyword(QStringView trimmed, QStringView keyword) {
  return trimmed.size() >= keyword.size() && SameUpper(trimmed.left(keyword.size()), keyword);
}

}  // namespace

void EmbeddedImages::Read(const QString& line) {
  const QStringView trimmed = QStringView(line).trimmed();
  if (IsLabelLine(trimmed)) {
    pendingLabel_ = UpperCase(trimmed.chopped(1));
    return;
  }
  if (const qsizetype p = UncommentedKeyword(line, u"INCLUDEBINARY")) {
    // "Img_0: : IncludeBinary ..." carries its own label.
    const qsizetype colon = FindText(line, QLatin1Char(':'));
    const QString label = colon && colon < p ? UpperCase(LeftPart(line, colon - 1).trimmed())
                                              : pendingLabel_;
    const qsizetype q1 = FindText(line, QLatin1Char('"'), p);
    const qsizetype q2 = q1 ? FindText(line, QLatin1Char('"'), q1 + 1) : 0;
    if (!label.isEmpty() && q2 && !fileByLabel_.contains(label))
      fileByLabel_.insert(label, MidPart(line, q1 + 1, q2 - q1 - 1));
  }
  if (!trimmed.isEmpty()) pendingLabel_.clear();

  const qsizetype p = UncommentedKeyword(line, u"CATCHIMAGE(");
  if (!p) return;
  const qsizetype open = p + 10;  // the "(" of the call
  const qsizetype comma = FindText(line, QLatin1Char(','), open);
  const qsizetype question = comma ? FindText(line, QLatin1Char('?'), comma) : 0;
  if (!question) return;
  qsizetype end = question + 1;
  while (end <= line.size() && IsWordChar(line[end - 1])) ++end;
  const QString label = UpperCase(MidPart(line, question + 1, end - question - 1));
  QString constant = MidPart(line, open + 1, comma - open - 1).trimmed();
  QString var;
  if (UpperCase(constant) == QLatin1String("#PB_ANY")) {
    // "Img_0 = CatchImage(#PB_Any, ...": the variable names the constant.
    const qsizetype equals = FindReverse(line, QLatin1Char('='), p);
    if (equals) var = LeftPart(line, equals - 1).trimmed();
    if (!IsVariableName(var)) return;
    constant = QLatin1Char('#') + var;
  }
  if (!constant.startsWith(QLatin1Char('#')) || label.isEmpty()) return;
  qsizetype variable = -1;
  if (!var.isEmpty()) {
    variable = variables_.size();
    variables_.append(FormVariable{var, constant, -1, false});
  }
  catches_.append(Catch{images_.size(), variable, label});
  images_.append(Image{constant, QString()});
}

void EmbeddedImages::Finish() {
  // Backwards, so that dropping a record keeps the earlier indexes valid.
  for (qsizetype i = catches_.size() - 1; i >= 0; --i) {
    const Catch& c = catches_[i];
    const auto file = fileByLabel_.constFind(c.label);
    if (file == fileByLabel_.cend()) {
      images_.removeAt(c.index);
      if (c.variable >= 0) variables_.removeAt(c.variable);
    } else {
      images_[c.index].File = file.value();
    }
  }
  catches_.clear();
}

void FormDeclarations::ReadProcedureLine(const QString& line) {
  const QStringView trimmed = QStringView(line).trimmed();
  if (!StartsWithKeyword(trimmed, u"PROCEDURE")) return;
  const QString upper = UpperCase(trimmed);
  const QString name = DeclaredName(upper, 9);
  if (!name.isEmpty()) defined_.insert(name);
}

void FormDeclarations::ReadOutside(const QString& line) {
  const QStringView trimmed = QStringView(line).trimmed();
  if (!StartsWithKeyword(trimmed, u"DECLARE") || StartsWithKeyword(trimmed, u"DECLAREMODULE")) return;
  const QString name = DeclaredName(UpperCase(trimmed), 7);
  if (!name.isEmpty()) declarations_.append(Declaration{trimmed.toString(), name});
}

void FormDeclarations::Finish(QStringList& lines, QSet<QString>& known) const {
  for (const Declaration& d : declarations_) {
    if (defined_.contains(d.name) || known.contains(d.name)) continue;
    known.insert(d.name);
    lines.append(d.line);
  }
}

}  // namespace hw
