#include "cli/clihost.h"

#include <QSet>

#include "interpreter/passes.h"

namespace hw {

int CliHost::OpenBindingDialog(int kind, const QStringList& oldEntries, const QStringList& newEntries,
                               const QList<Rename>& suggested, QStringList* todo) {
  QSet<QString> olds(oldEntries.begin(), oldEntries.end()), news(newEntries.begin(), newEntries.end());
  auto bind = [&](const QString& o, const QString& n) {
    todo->append(o + QStringLiteral(" > ") + n);
    olds.remove(o);
    news.remove(n);
  };
  for (BindPair& p : pairs_) {
    if (p.kind != kind || p.bound || !olds.contains(p.oldName) || !news.contains(p.newName)) continue;
    bind(p.oldName, p.newName);
    p.bound = true;
  }
  // Explicit pairs win: a suggestion counts only while both its names are
  // still unbound.
  QList<Rename> open;
  for (const Rename& s : suggested)
    if (olds.contains(s.OldName) && news.contains(s.NewName)) open.append(s);
  if (acceptSuggestions_) {
    for (const Rename& s : open) {
      bind(s.OldName, s.NewName);
      err_ << "hookwright-cli: bound as suggested: --bind " << BindOptionValue(s) << '\n';
    }
    open.clear();
    err_.flush();
  }
  if (olds.isEmpty()) return 0;
  if (allowUnbound_) {
    notTaken_ += open;
    return 0;
  }

  UnboundKind u{kind, {}, {}, open};
  for (const QString& o : oldEntries)
    if (olds.contains(o)) u.oldNames.append(o);
  for (const QString& n : newEntries)
    if (news.contains(n)) u.newNames.append(n);
  unbound_.append(u);
  for (const Rename& s : open) bind(s.OldName, s.NewName);
  return 0;
}

bool CliHost::BindingsComplete() {
  for (const Rename& s : notTaken_)
    err_ << "hookwright-cli: left unbound by --allow-unbound, suggested: --bind " << BindOptionValue(s) << '\n';
  err_.flush();
  if (unbound_.isEmpty()) return true;
  ReportUnboundConstants(err_, unbound_, commandLine_);
  return false;
}

void CliHost::ReportUnusedPairs() {
  for (const BindPair& p : pairs_)
    if (!p.bound)
      err_ << "hookwright-cli: warning: --bind " << BindKindWord(p.kind) << ':' << p.oldName << '=' << p.newName
           << " bound nothing\n";
  err_.flush();
}

}  // namespace hw
