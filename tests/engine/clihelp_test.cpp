// hookwright-cli --help describes the whole command line: every command,
// and every option the parser knows, in the options list and in the usage
// line of the command it belongs to.

#include <gtest/gtest.h>

#include "cli/usage.h"
#include "testsupport.h"

namespace {

// "--name" for a long name, "-n" for a one-letter one.
QString Spelled(const QString& name) { return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name; }

// The usage lines of a command: from "hookwright-cli <command>" to the next
// line that names another command or ends the usage.
QString UsageOf(const QString& help, const QString& command) {
  const qsizetype start = help.indexOf(QStringLiteral("hookwright-cli ") + command + QLatin1Char(' '));
  if (start < 0) return QString();
  qsizetype end = help.indexOf(QStringLiteral("\n       hookwright-cli "), start);
  if (end < 0) end = help.indexOf(QStringLiteral("\n\n"), start);
  return help.mid(start, end - start);
}

// An option's entry in the options list: a line that starts with it.
bool ListedAsOption(const QString& help, const QString& spelled) {
  for (const QString& line : help.split(QLatin1Char('\n'))) {
    const QString entry = line.trimmed();
    if (entry.startsWith(spelled + QLatin1Char(' ')) || entry.startsWith(spelled + QLatin1Char(',')) ||
        entry.contains(QStringLiteral(", ") + spelled + QLatin1Char(' ')))
      return line.startsWith(QStringLiteral("  -"));
  }
  return false;
}

TEST(CliHelp, PrintsTheUsageText) {
  const hwtest::CliResult r = hwtest::RunCliBinary({QStringLiteral("--help")});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, QByteArray(hw::kUsageText));
}

TEST(CliHelp, EveryOptionTheParserKnowsIsDescribed) {
  const QString help = QString::fromUtf8(hw::kUsageText);
  const hw::CliOptions options;
  ASSERT_FALSE(options.all().isEmpty());
  for (const QCommandLineOption& option : options.all()) {
    for (const QString& name : option.names())
      EXPECT_TRUE(ListedAsOption(help, Spelled(name))) << Spelled(name).toStdString() << " is not in the options list";
    if (!option.valueName().isEmpty()) {
      EXPECT_TRUE(help.contains(Spelled(option.names().last()) + QLatin1Char(' ') + option.valueName()))
          << option.names().last().toStdString() << " without its value " << option.valueName().toStdString();
    }
  }
}

TEST(CliHelp, EveryCommandShowsItsOptionsInItsUsageLine) {
  const QString help = QString::fromUtf8(hw::kUsageText);
  const hw::CliOptions options;
  const struct {
    const char* command;
    QList<QCommandLineOption> own;
  } commands[] = {{"generate", options.ofGenerate()}, {"new", options.ofNew()}, {"undo", options.ofUndo()},
                  {"watch", options.ofWatch()}, {"preview", options.ofPreview()}};
  for (const auto& c : commands) {
    const QString command = QString::fromLatin1(c.command);
    const QString usage = UsageOf(help, command);
    ASSERT_FALSE(usage.isEmpty()) << c.command;
    EXPECT_TRUE(help.contains(QStringLiteral("\n  ") + command + QLatin1Char(' '))) << c.command << " in Commands";
    for (const QCommandLineOption& option : c.own)
      EXPECT_TRUE(usage.contains(QStringLiteral("[") + Spelled(option.names().last())))
          << c.command << ": " << option.names().last().toStdString() << "\n" << usage.toStdString();
  }
  // The options that stand for a command of their own.
  const QString synopsis = help.left(help.indexOf(QStringLiteral("\n\n")));
  for (const QCommandLineOption& option : {options.help, options.version})
    EXPECT_TRUE(synopsis.contains(Spelled(option.names().last()))) << option.names().last().toStdString();
}

}  // namespace
