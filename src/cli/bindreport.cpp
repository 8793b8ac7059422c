#include "cli/bindreport.h"

#include "cli/bindoption.h"
#include "interpreter/passes.h"

namespace hw {

QString ShellQuoted(const QString& arg) {
  bool safe = !arg.isEmpty();
  for (QChar c : arg)
    if (!(c.isLetterOrNumber() && c.unicode() < 128) && !QStringLiteral("_@%+=:,./-").contains(c)) safe = false;
  if (safe) return arg;
  QString quoted = arg;
  quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
  return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

void ReportUnboundConstants(QTextStream& err, const QList<UnboundKind>& kinds, const QStringList& commandLine) {
  QList<Rename> suggestions;
  bool leftWithout = false;  // a name that no suggestion covers
  for (const UnboundKind& k : kinds) {
    err << "hookwright-cli: " << KindWord(k.kind) << " constants of the previous run are missing and not bound: "
        << k.oldNames.join(QStringLiteral(", ")) << '\n';
    if (!k.newNames.isEmpty())
      err << "  new " << KindWord(k.kind) << " constants: " << k.newNames.join(QStringLiteral(", ")) << '\n';
    if (k.suggestions.size() < k.oldNames.size()) {
      leftWithout = true;
      err << "  bind " << (k.suggestions.isEmpty() ? "each" : "the others") << " with --bind " << BindKindWord(k.kind)
          << ":OLD=NEW, or pass --allow-unbound to leave them unbound\n";
    }
    suggestions += k.suggestions;
  }
  if (suggestions.isEmpty()) {
    err.flush();
    return;
  }
  err << "Suggested pairs (check them; --accept-suggestions takes them all):\n";
  QStringList command;
  for (const QString& a : commandLine) command.append(ShellQuoted(a));
  for (const Rename& r : suggestions) {
    err << "  --bind " << BindOptionValue(r) << '\n';
    command << QStringLiteral("--bind") << ShellQuoted(BindOptionValue(r));
  }
  err << (leftWithout ? "The command with them (the other names still need a --bind):\n" : "The command with them:\n")
      << "  " << command.join(QLatin1Char(' ')) << '\n';
  err.flush();
}

}  // namespace hw
