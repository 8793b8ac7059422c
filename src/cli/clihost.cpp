#include "cli/clihost.h"

#include "interpreter/passes.h"

namespace hw {
namespace {

const char* const kKindNames[] = {"window", "menu", "menuitem", "statusbar", "toolbar", "gadget"};

}  // namespace

bool ParseBindPair(const QString& text, BindPair* pair) {
  const qsizetype colon = text.indexOf(QLatin1Char(':'));
  const qsizetype eq = text.indexOf(QLatin1Char('='), colon + 1);
  if (colon <= 0 || eq < 0) return false;
  const QString kind = text.left(colon).toLower();
  pair->kind = 0;
  for (int i = 0; i < 6; ++i)
    if (kind == QLatin1String(kKindNames[i]) || kind == QString::number(i + 1)) pair->kind = i + 1;
  pair->oldName = text.mid(colon + 1, eq - colon - 1).trimmed();
  pair->newName = text.mid(eq + 1).trimmed();
  return pair->kind != 0 && !pair->oldName.isEmpty() && !pair->newName.isEmpty();
}

int CliHost::OpenBindingDialog(int kind, const QStringList& oldEntries, const QStringList& newEntries,
                               QStringList* todo) {
  QStringList olds = oldEntries, news = newEntries;
  for (BindPair& p : pairs_) {
    if (p.kind != kind || p.bound || !olds.contains(p.oldName) || !news.contains(p.newName)) continue;
    todo->append(p.oldName + QStringLiteral(" > ") + p.newName);
    olds.removeOne(p.oldName);
    news.removeOne(p.newName);
    p.bound = true;
  }
  if (olds.isEmpty() || allowUnbound_) return 0;

  const QString word = QString::fromLatin1(kKindNames[kind - 1]);
  err_ << "hookwright-cli: " << KindWord(kind) << " constants of the previous run are missing and not bound: "
       << olds.join(QStringLiteral(", ")) << '\n';
  if (!news.isEmpty()) err_ << "  new " << KindWord(kind) << " constants: " << news.join(QStringLiteral(", ")) << '\n';
  err_ << "  bind each with --bind " << word << ":OLD=NEW, or pass --allow-unbound to leave them unbound\n";
  err_.flush();
  return 2;
}

void CliHost::ReportUnusedPairs() {
  for (const BindPair& p : pairs_)
    if (!p.bound)
      err_ << "hookwright-cli: warning: --bind " << kKindNames[p.kind - 1] << ':' << p.oldName << '=' << p.newName
           << " bound nothing\n";
  err_.flush();
}

}  // namespace hw
