/*
 * Answers a run's binding questions for the command line. AnswerKind binds each kind's --bind
 * pairs, then, if asked to, the suggestions, and records the names left unbound. BindingsComplete
 * then passes or prints the stop message, and ReportUnusedPairs warns about --bind pairs that
 * never bound. compared_ records that the names were compared.
 */
#include "cli/clihost.h"

#include <QSet>

#include "interpreter/passes.h"

namespace hw {

int CliHost::AskBindings(const QList<BindingQuestion>& questions, QList<Rename>* pairs) {
  compared_ = true;
  for (const BindingQuestion& q : questions) AnswerKind(q, pairs);
  // Always 0: the answers reach the run only through *pairs, and names left unbound are reported
  // later by BindingsComplete.
  return 0;
}

void CliHost::AnswerKind(const BindingQuestion& q, QList<Rename>* pairs) {
  const int kind = q.kind;
  QStringList oldEntries, newEntries;
  for (const BindingName& n : q.oldNames) oldEntries.append(n.name);
  for (const BindingName& n : q.newNames) newEntries.append(n.name);
  QSet<QString> olds(oldEntries.begin(), oldEntries.end()), news(newEntries.begin(), newEntries.end());
  auto bind = [&](const QString& o, const QString& n) {
    pairs->append(Rename{o, n, kind});
    olds.remove(o);
    news.remove(n);
  };
  // A pair binds only if it has not bound before and both its names are still free in this kind.
  // Given "A=X" and "A=Y", only the first binds; the second is later reported as having bound
  // nothing.
  for (BindPair& p : pairs_) {
    if (p.kind != kind || p.bound || !olds.contains(p.oldName) || !news.contains(p.newName)) continue;
    bind(p.oldName, p.newName);
    p.bound = true;
  }
  // Explicit pairs win: a suggestion counts only while both its names are
  // still unbound.
  QList<Rename> open;
  for (const Rename& s : q.suggested)
    if (olds.contains(s.OldName) && news.contains(s.NewName)) open.append(s);
  if (acceptSuggestions_) {
    for (const Rename& s : open) {
      bind(s.OldName, s.NewName);
      err_ << "hookwright-cli: bound as suggested: --bind " << BindOptionValue(s) << '\n';
    }
    open.clear();
    err_.flush();
  }
  if (olds.isEmpty()) return;
  // The rest stay unbound. Their open suggestions are kept only for the note printed by
  // BindingsComplete.
  if (allowUnbound_) {
    notTaken_ += open;
    return;
  }

  UnboundKind u{kind, {}, {}, open};
  // The leftover names are listed in the question's order, not the sets' order.
  for (const QString& o : oldEntries)
    if (olds.contains(o)) u.oldNames.append(o);
  for (const QString& n : newEntries)
    if (news.contains(n)) u.newNames.append(n);
  unbound_.append(u);
  for (const Rename& s : open) bind(s.OldName, s.NewName);
}

bool CliHost::BindingsComplete() {
  compared_ = true;
  for (const Rename& s : notTaken_)
    err_ << "hookwright-cli: left unbound by --allow-unbound, suggested: --bind " << BindOptionValue(s) << '\n';
  err_.flush();
  if (unbound_.isEmpty()) return true;
  ReportUnboundConstants(err_, unbound_, commandLine_);
  return false;
}

void CliHost::ReportUnusedPairs() {
  // A run that stopped before comparing the names has used none of them.
  if (!compared_) return;
  for (const BindPair& p : pairs_)
    if (!p.bound)
      err_ << "hookwright-cli: warning: --bind " << BindKindWord(p.kind) << ':' << p.oldName << '=' << p.newName
           << " bound nothing\n";
  err_.flush();
}

}  // namespace hw
