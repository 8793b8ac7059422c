#include "cli/bindreport.h"

#include <QSet>
#include <algorithm>

#include "cli/bindoption.h"
#include "interpreter/passes.h"

namespace hw {

QString ShellQuoted(const QString& arg) {
#ifdef Q_OS_WIN
  const QString safeMarks = QStringLiteral("_@+=:,./-\\");
#else
  const QString safeMarks = QStringLiteral("_@%+=:,./-");
#endif
  bool safe = !arg.isEmpty();
  for (QChar c : arg)
    if (!(c.isLetterOrNumber() && c.unicode() < 128) && !safeMarks.contains(c)) safe = false;
  if (safe) return arg;
#ifdef Q_OS_WIN
  // In double quotes, as a program's C runtime splits its command line: a
  // quote is escaped, and so is every backslash right before a quote.
  QString quoted(QLatin1Char('"'));
  qsizetype backslashes = 0;
  for (QChar c : arg) {
    if (c == QLatin1Char('\\')) {
      ++backslashes;
      continue;
    }
    if (c == QLatin1Char('"')) quoted += QString(2 * backslashes + 1, QLatin1Char('\\'));
    else quoted += QString(backslashes, QLatin1Char('\\'));
    quoted += c;
    backslashes = 0;
  }
  return quoted + QString(2 * backslashes, QLatin1Char('\\')) + QLatin1Char('"');
#else
  QString quoted = arg;
  quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
  return QLatin1Char('\'') + quoted + QLatin1Char('\'');
#endif
}

void ReportUnboundConstants(QTextStream& err, const QList<UnboundKind>& kinds, const QStringList& commandLine) {
  QList<Rename> suggestions;
  bool needsBind = false;     // a name that only the user can pair
  bool needsUnbound = false;  // a name with no new name left to pair with
  for (const UnboundKind& k : kinds) {
    err << "hookwright-cli: " << KindWord(k.kind) << " constants of the previous run are missing and not bound: "
        << k.oldNames.join(QStringLiteral(", ")) << '\n';
    if (!k.newNames.isEmpty())
      err << "  new " << KindWord(k.kind) << " constants: " << k.newNames.join(QStringLiteral(", ")) << '\n';
    QSet<QString> pairedOld, pairedNew;
    for (const Rename& r : k.suggestions) {
      pairedOld.insert(r.OldName);
      pairedNew.insert(r.NewName);
    }
    QStringList leftOld;
    for (const QString& o : k.oldNames)
      if (!pairedOld.contains(o)) leftOld.append(o);
    const bool newLeft = std::any_of(k.newNames.begin(), k.newNames.end(),
                                     [&](const QString& n) { return !pairedNew.contains(n); });
    if (!leftOld.isEmpty() && !newLeft) {
      // Nothing is left to pair them with: most likely deleted in the designer.
      needsUnbound = true;
      err << "  no new name is left for " << leftOld.join(QStringLiteral(", "))
          << " (deleted from the form?): --allow-unbound leaves "
          << (leftOld.size() == 1 ? "it unbound; its handler stays" : "them unbound; their handlers stay") << '\n';
    } else if (!leftOld.isEmpty()) {
      needsBind = true;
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
  if (needsBind) {
    err << "The command with them (the other names still need a --bind):\n";
  } else if (needsUnbound) {
    // The rest can only be left unbound: the command says so, for the user
    // to read before pasting it.
    if (!commandLine.contains(QStringLiteral("--allow-unbound"))) command << QStringLiteral("--allow-unbound");
    err << "The command with them, leaving the names without a new one unbound:\n";
  } else {
    err << "The command with them:\n";
  }
  err << "  " << command.join(QLatin1Char(' ')) << '\n';
  err.flush();
}

}  // namespace hw
