// Applies the run's bindings of old to new constant names to the code the
// developer already has: Main.pb and the three event files, in memory. Each
// binding sees the result of the ones before it, so a chain A > B, B > C
// turns A into C.

#include <QHash>
#include <algorithm>

#include "core/eventtext.h"
#include "core/filesystem.h"
#include "core/model.h"
#include "core/textio.h"
#include "core/textops.h"
#include "generator/pbanyobjects.h"
#include "interpreter/handlerclashes.h"
#include "interpreter/windowowners.h"
#include "interpreter/wordrenames.h"
#include "output/output.h"

namespace hw {
namespace {

template <typename F>
void ForEachLine(std::initializer_list<QStringList*> lists, F&& change) {
  for (QStringList* list : lists)
    for (QString& line : *list) change(line);
}

QString Str(const char* s) { return QString::fromLatin1(s); }

// The event files as lines, when a binding may change them.
void LinesForRenames(Model& m) {
  if (!m.Renames.isEmpty()) DecodeKeptEventFiles(m);
}

}  // namespace

void UpdatePrefixes(Model& m) {
  LinesForRenames(m);
  const HandlerRenames handlers = HandlerNameRenames(m, m.Renames);
  ApplyWordRenames(m.EventMenuCode, handlers.menuPrefixes);
  ApplyWordRenames(m.EventGadgetCode, handlers.gadgetPrefixes);
  const QList<WordRename> constants = WindowObjectRenames(m, m.Renames, u"#");
  for (QStringList* list : {&m.MainCode, &m.EventMenuCode, &m.EventGadgetCode, &m.EventWindowCode})
    ApplyWordRenames(*list, constants);
}

void UpdateProcedureNames(Model& m) {
  LinesForRenames(m);
  // Each list has its own replacements, in record order.
  const HandlerRenames handlers = HandlerNameRenames(m, m.Renames);
  ApplyWordRenames(m.EventMenuCode, handlers.menu);
  ApplyWordRenames(m.EventGadgetCode, handlers.gadget);
  ApplyWordRenames(m.EventWindowCode, handlers.window);
}

QList<WordRename> ConstantRenames(const QList<Rename>& renames) {
  QList<WordRename> out;
  for (const Rename& r : renames) out.append({QLatin1Char('#') + r.OldName, QLatin1Char('#') + r.NewName});
  return out;
}

void UpdateConstantNames(Model& m) {
  LinesForRenames(m);
  const QList<WordRename> renames = ConstantRenames(m.Renames);
  for (QStringList* list : {&m.MainCode, &m.EventMenuCode, &m.EventGadgetCode, &m.EventWindowCode})
    ApplyWordRenames(*list, renames);
}

namespace {

// The "Global <Var> = #<Constant>" lines of a "; Form variables" block, as
// upper-case constant (without "#") -> variable.
QHash<QString, QString> BlockVariables(const QStringList& lines) {
  QHash<QString, QString> out;
  const qsizetype start = lines.indexOf(QStringLiteral("; Form variables"));
  if (start < 0) return out;
  static const QString kGlobal = QStringLiteral("Global ");
  for (qsizetype i = start + 1; i < lines.size() && lines[i].startsWith(kGlobal); ++i) {
    const QStringView rest = QStringView(lines[i]).mid(kGlobal.size());
    const qsizetype eq = rest.indexOf(QStringLiteral(" = #"));
    if (eq > 0) out.insert(UpperCase(rest.mid(eq + 4)), rest.left(eq).toString());
  }
  return out;
}

}  // namespace

void UpdateVariableNames(Model& m, FileSystem& fs) {
  m.VariableRenames.clear();
  auto objectRename = [](const Rename& r) { return r.Kind == KindWindow || r.Kind == KindGadget; };
  if (std::none_of(m.Renames.begin(), m.Renames.end(), objectRename)) return;
  LinesForRenames(m);
  const QHash<QString, QString> now = BlockVariables(m.FormVariablesCode);
  if (now.isEmpty()) return;
  QStringList previousCommon;
  if (ReadLines(fs, m.projectFolder() + QStringLiteral("CommonFile.pb"), Decoding::Detected, &previousCommon) !=
      ReadStatus::Ok)
    return;
  const QHash<QString, QString> before = BlockVariables(previousCommon);
  // A gadget's old name as this run binds it carries its window's new name
  // when the window was renamed too; the previous run knew the old one.
  QHash<QString, QString> previousNames;  // upper case, as bound -> as the previous run wrote it
  const QStringList bound = NamesAfterWindowRenames(m, KindGadget);
  for (qsizetype i = 0; i < bound.size(); ++i)
    if (bound[i] != m.ProjectGadgets[i]) previousNames.insert(UpperCase(bound[i]), UpperCase(m.ProjectGadgets[i]));
  auto previousName = [&](const Rename& gadget) {
    const QString name = UpperCase(gadget.OldName);
    return previousNames.value(name, name);
  };
  QHash<QString, QString>& renames = m.VariableRenames;
  for (const Rename& r : m.Renames) {
    if (!objectRename(r)) continue;
    const QString from = before.value(r.Kind == KindWindow ? UpperCase(r.OldName) : previousName(r));
    const QString to = now.value(UpperCase(r.NewName));
    if (!from.isEmpty() && !to.isEmpty() && UpperCase(from) != UpperCase(to)) renames.insert(UpperCase(from), to);
  }
  ForEachLine({&m.MainCode, &m.EventMenuCode, &m.EventGadgetCode, &m.EventWindowCode},
              [&](QString& line) { line = RenameVariables(line, renames); });
}

void UpdateOpenWindowCalls(Model& m) {
  LinesForRenames(m);
  for (const Rename& r : m.Renames) {
    if (r.Kind > KindWindow) continue;
    const QString openFrom = Str("Open_") + r.OldName + Str("()"), openTo = Str("Open_") + r.NewName + Str("()");
    const QString resizeFrom = Str("Resize_") + r.OldName, resizeTo = Str("Resize_") + r.NewName;
    ForEachLine({&m.MainCode, &m.EventMenuCode, &m.EventGadgetCode},
                [&](QString& line) { line = ReplaceWholeWord(line, openFrom, openTo); });
    for (QString& line : m.EventWindowCode)
      line = ReplaceWholeWord(ReplaceWholeWord(line, openFrom, openTo), resizeFrom, resizeTo);
  }
}

}  // namespace hw
