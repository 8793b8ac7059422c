// The "; Form variables" block of CommonFile.pb: the variables a form keeps
// its #PB_Any windows, gadgets and images in, declared again so that code
// written against them ("GetGadgetText(String_0)") keeps working.

#include <QSet>

#include "core/model.h"
#include "core/textops.h"
#include "generator/generators.h"

namespace hw {
namespace {

// The constant of the call at the start of a converted line, after the
// window prefix: "ButtonGadget(#Window_0_Button_0, ..." gives
// "#Window_0_Button_0".
QString CreatedConstant(const QString& line) {
  const qsizetype open = FindText(line, u"(#");
  if (!open) return QString();
  qsizetype end = open + 2;
  while (end <= line.size() && IsWordChar(line[end - 1])) ++end;
  return MidPart(line, open + 1, end - open - 1);
}

}  // namespace

void BuildFormVariablesSection(Model& m) {
  bool objects = false;  // a window or gadget was converted or kept
  for (const FormVariable& v : m.FormVariables) objects = objects || v.Constant.isEmpty();
  if (!objects) return;

  QStringList& out = m.FormVariablesCode;
  out.append(QStringLiteral("; Form variables"));
  QSet<QString> seen;
  for (const FormVariable& v : m.FormVariables) {
    const QString key = UpperCase(v.Name);
    if (seen.contains(key)) continue;
    seen.insert(key);
    QString constant = v.Constant;
    if (v.Line >= 0 && v.Line < m.FormCode.size()) constant = CreatedConstant(m.FormCode[v.Line]);
    if (v.Kept || constant.isEmpty())
      out.append(QStringLiteral("Global ") + v.Name);
    else
      out.append(QStringLiteral("Global ") + v.Name + QStringLiteral(" = ") + constant);
  }
  AppendSeparatorBlock(out);
}

}  // namespace hw
