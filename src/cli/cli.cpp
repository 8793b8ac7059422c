/*
 * Runs the headless front end. RunCli parses the arguments with QCommandLineParser, refuses
 * options that do not belong to the named command, and hands off to generate, watch, new, undo,
 * where or preview. Each branch yields a CliExit code, and both streams are flushed before RunCli
 * returns. Before generate or watch runs, --bind values become BindPair entries through
 * ParseBindPair. For 'new', --set values adjust the default switches passed to CreateProject.
 * CliCommand parses the same option set only to name the command.
 */
#include "cli/cli.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include "cli/clihost.h"
#include "cli/dryrun.h"
#include "cli/generate.h"
#include "cli/watch.h"
#include "cli/where.h"
#include "cli/guidance.h"
#include "cli/usage.h"
#include "core/filesystem.h"
#include "core/model.h"
#include "core/newproject.h"
#include "core/projectfile.h"
#include "core/projectpaths.h"
#include "run/run.h"
#include "run/undo.h"
#include "core/settings.h"

namespace hw {
namespace {

int Usage(QTextStream& err, const QString& message) { return UsageError(err, message); }

// Applies one "--set KEY=VALUE" to the switches; false after a usage error
// that names the wrong part.
bool ApplySwitchSetting(const QString& set, Switches& switches, QTextStream& err) {
  const qsizetype eq = set.indexOf(QLatin1Char('='));
  // eq <= 0 rejects both a missing '=' and an empty key such as "=1".
  if (eq <= 0) {
    UsageError(err, QStringLiteral("--set \"%1\" is not KEY=VALUE").arg(set));
    return false;
  }
  const QString key = set.left(eq);
  const QString value = set.mid(eq + 1);
  QStringList keys;
  int index = -1;
  // The loop collects every key for the error message and also finds the index of the given key.
  for (int i = 0; i < SwitchCount; ++i) {
    keys.append(QString::fromLatin1(kSwitchKeys[i]));
    if (key == keys.last()) index = i;
  }
  if (index < 0) {
    UsageError(err, QStringLiteral("unknown switch \"%1\": use %2").arg(key, ChoiceList(keys)));
    return false;
  }
  // Only the exact texts "0" and "1" pass, so "true" or " 1" is refused.
  if (value != QLatin1String("0") && value != QLatin1String("1")) {
    UsageError(err, QStringLiteral("value \"%1\" of switch %2: use 0 or 1").arg(value, key));
    return false;
  }
  // When the same key is set twice, the later --set overwrites the earlier one, since sets are
  // applied in order.
  switches[index] = value.toInt();
  return true;
}

// The parser's complaint about the command line itself.
QString ParserError(const QCommandLineParser& parser) {
  // An unknown option is named. Otherwise the parser's own text is made to follow
  // "hookwright-cli:": "Missing value after '--set'." becomes "missing value after '--set'".
  const QStringList unknown = parser.unknownOptionNames();
  if (unknown.isEmpty()) {
    QString text = parser.errorText();  // "Missing value after '--set'."
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    if (!text.isEmpty()) text[0] = text[0].toLower();
    return text;
  }
  const QString& name = unknown.first();
  // A one-letter name gets one dash, a longer one two: "x" gives "-x", "foo" gives "--foo".
  return QStringLiteral("unknown option \"%1%2\"").arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name);
}

// Loads the project, asks UndoLastRun to restore the last kept run, and maps the result to an exit
// code. A message is printed only for a refused or empty undo.
int Undo(const QString& projectArg, bool force, QTextStream& out, QTextStream& err, FileSystem& fs) {
  Model model;
  if (const int code = LoadCliProject(projectArg, model, err, fs); code != ExitReady) return code;
  CliHost host(out, err);
  const UndoResult result = UndoLastRun(model.projectFolder(), fs, host, force);
  out.flush();
  switch (result) {
    case UndoResult::Undone: return ExitReady;
    // A project another run is working on counts as a usage error (code 2).
    case UndoResult::Locked: return ExitUsage;
    case UndoResult::Refused:
      err << "hookwright-cli: nothing was undone: files were changed after that run; --force undoes anyway and "
             "keeps those changes in the run history ('undo' again brings them back)\n";
      return ExitCancelled;
    case UndoResult::NothingToUndo:
      err << "hookwright-cli: nothing to undo: no run of this project is kept\n";
      return ExitCancelled;
    // Failed, like any result not handled above, ends as ExitCancelled.
    case UndoResult::Failed: break;
  }
  return ExitCancelled;
}

int NewProject(const QStringList& args, const QStringList& sets, bool force, QTextStream& out, QTextStream& err,
               FileSystem& fs) {
  // RunCli calls this only with a non-empty args, so args[0] exists even before the size check.
  const QString path = QFileInfo(args[0]).absoluteFilePath();
  if (args.size() < 2) return Usage(err, QStringLiteral("'new' needs at least one common file after the project file"));
  // An existing file needs --force, but a folder is refused even with --force.
  if (fs.IsFile(path) && !force) {
    err << "hookwright-cli: " << args[0] << " exists; use --force to overwrite it\n";
    return ExitUsage;
  }
  if (fs.IsDir(path)) {
    err << "hookwright-cli: " << args[0] << " is a folder\n";
    return ExitUsage;
  }
  Switches switches = DefaultSwitches();
  // The --set values are applied over the defaults in order. The first bad one stops with a usage
  // error before anything is written.
  for (const QString& set : sets)
    if (!ApplySwitchSetting(set, switches, err)) return ExitUsage;
  QStringList files;
  for (qsizetype i = 1; i < args.size(); ++i) {
    files.append(QFileInfo(args[i]).absoluteFilePath());
    // A missing common file only warns: the project still records its absolute path.
    if (!fs.IsFile(files.last())) err << "hookwright-cli: warning: " << args[i] << " does not exist (yet)\n";
  }
  Model model;
  QString reason;
  // Any status but Saved is a failure, reported with CreateProject's reason.
  if (CreateProject(fs, path, files, switches, &reason, &model) != SaveStatus::Saved) {
    err << "hookwright-cli: cannot write " << args[0] << ": " << reason << '\n';
    return ExitUsage;
  }
  ReportNewProject(out, err, model, path);
  return ExitReady;
}

// All --bind values are parsed first, so a malformed one stops with a usage error before the
// project is loaded.
int GenerateWithBindings(const QString& project, const QStringList& bindTexts, BindingOptions binding, bool dryRun,
                         QTextStream& out, QTextStream& err, FileSystem& fs) {
  for (const QString& text : bindTexts) {
    BindPair pair;
    QString error;
    if (!ParseBindPair(text, &pair, &error)) return Usage(err, error);
    binding.pairs.append(pair);
  }
  return Generate(project, binding, dryRun, out, err, fs);
}

// 'preview' with its options checked.
int Preview(const QCommandLineParser& parser, const CliOptions& o, const QStringList& args, PreviewCommand preview,
            QTextStream& out, QTextStream& err, FileSystem& fs) {
  if (args.size() != 1) return Usage(err, QStringLiteral("'preview' takes exactly one project or form file"));
  // Options of other commands are refused before the preview options themselves are checked.
  if (parser.isSet(o.set) || parser.isSet(o.force) || parser.isSet(o.bind) || parser.isSet(o.allowUnbound) ||
      parser.isSet(o.acceptSuggestions) || parser.isSet(o.dryRun))
    return Usage(err, QStringLiteral("'preview' takes no option but --out, --scale, --mark and --layout"));
  PreviewRequest request;
  request.input = args[0];
  request.outDir = parser.value(o.out);
  request.layout = parser.isSet(o.layout);
  if (request.layout && (parser.isSet(o.out) || parser.isSet(o.scale) || parser.isSet(o.mark)))
    return Usage(err, QStringLiteral("--layout draws nothing: --out, --scale and --mark do not go with it"));
  if (parser.isSet(o.out) && request.outDir.isEmpty()) return Usage(err, QStringLiteral("--out needs a folder"));
  if (parser.isSet(o.scale)) {
    bool ok = false;
    const QString text = parser.value(o.scale);
    request.scale = text.toDouble(&ok);
    // The negated range test also rejects NaN, which fails both comparisons. "nan" and anything
    // outside kMinPreviewScale..kMaxPreviewScale are refused.
    if (!ok || !(request.scale >= kMinPreviewScale && request.scale <= kMaxPreviewScale))
      return Usage(err, QStringLiteral("--scale \"%1\": use a number from 0.5 to 4").arg(text));
  }
  for (const QString& mark : parser.values(o.mark)) {
    // A leading '#' is dropped, so "#Button_1" and "Button_1" mark the same object. A bare "#"
    // becomes empty and is refused.
    const QString name = mark.startsWith(QLatin1Char('#')) ? mark.mid(1) : mark;
    if (name.isEmpty()) return Usage(err, QStringLiteral("--mark needs the name of an object"));
    request.marks.append(name);
  }
  // Availability is checked only after every option has passed, so usage errors are still reported
  // in a build that draws nothing.
  if (!preview) {
    err << "hookwright-cli: 'preview' is not available: this build draws no pictures\n";
    return ExitUsage;
  }
  return preview(request, out, err, fs);
}

bool AnyOf(const QCommandLineParser& parser, const QList<QCommandLineOption>& options) {
  for (const QCommandLineOption& option : options)
    if (parser.isSet(option)) return true;
  return false;
}

}  // namespace

// Uses the same options and dash mode as RunCli, so an option's value is not taken for the
// command. A parse error gives an empty name.
QString CliCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  // In this mode "-help" is read as the long option "--help", not as the letters h, e, l, p.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOptions(CliOptions().all());
  if (!parser.parse(arguments) || parser.positionalArguments().isEmpty()) return QString();
  return parser.positionalArguments().first();
}

int RunCli(const QStringList& arguments, QTextStream& out, QTextStream& err, FileSystem& fs, PreviewCommand preview) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const CliOptions options;
  // A structured binding: these names take CliOptions' members in their declared order, so the two
  // orders must match.
  const auto& [help, version, set, force, bind, allowUnbound, acceptSuggestions, dryRun, outDir, scale, mark, layout] =
      options;
  parser.addOptions(options.all());
  parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("generate, watch, new, undo, where or preview"));

  int code = ExitUsage;
  // A parse error wins over --help, and --help wins over --version.
  if (!parser.parse(arguments)) {
    code = Usage(err, ParserError(parser));
  } else if (parser.isSet(help)) {
    out << kUsageText;
    code = ExitReady;
  } else if (parser.isSet(version)) {
    out << kVersionText << '\n' << kRevisionText << '\n';
    code = ExitReady;
  } else {
    QStringList args = parser.positionalArguments();
    const QString command = args.isEmpty() ? QString() : args.takeFirst();
    // With any other named command, a preview option is a usage error. With no command at all, the
    // "no command given" error below applies instead.
    const bool previewOptions = AnyOf(parser, options.ofPreview());
    if (previewOptions && !command.isEmpty() && command != QLatin1String("preview")) {
      code = Usage(err, QStringLiteral("--out, --scale, --mark and --layout belong to 'preview'"));
    } else if (command == QLatin1String("preview")) {
      code = Preview(parser, options, args, preview, out, err, fs);
    } else if (command == QLatin1String("generate")) {
      if (args.size() != 1) code = Usage(err, QStringLiteral("'generate' takes exactly one project file"));
      else if (parser.isSet(set) || parser.isSet(force)) code = Usage(err, QStringLiteral("--set and --force belong to 'new'"));
      else code = GenerateWithBindings(args[0], parser.values(bind),
                                       BindingOptions{{}, parser.isSet(allowUnbound), parser.isSet(acceptSuggestions), arguments}, parser.isSet(dryRun),
                                       out, err, fs);
    } else if (command == QLatin1String("watch")) {
      if (args.size() != 1) code = Usage(err, QStringLiteral("'watch' takes exactly one project file"));
      else if (parser.isSet(set) || parser.isSet(force) || parser.isSet(dryRun))
        code = Usage(err, QStringLiteral("--set, --force and --dry-run do not belong to 'watch'"));
      else {
        BindingOptions binding{{}, parser.isSet(allowUnbound), parser.isSet(acceptSuggestions), arguments};
        QString error;
        // The first malformed pair sets error and ends the loop, so the command becomes a usage
        // error and nothing is watched.
        for (const QString& text : parser.values(bind)) {
          BindPair pair;
          if (!ParseBindPair(text, &pair, &error)) break;
          binding.pairs.append(pair);
        }
        code = error.isEmpty() ? WatchProject(args[0], binding, out, err, fs) : Usage(err, error);
      }
    } else if (command == QLatin1String("undo")) {
      if (args.size() != 1) code = Usage(err, QStringLiteral("'undo' takes exactly one project file"));
      else if (parser.isSet(set) || parser.isSet(bind) || parser.isSet(allowUnbound) || parser.isSet(acceptSuggestions) ||
               parser.isSet(dryRun))
        code = Usage(err, QStringLiteral("'undo' takes no option but --force"));
      else code = Undo(args[0], parser.isSet(force), out, err, fs);
    } else if (command == QLatin1String("where")) {
      if (args.size() != 2) code = Usage(err, QStringLiteral("'where' takes a project file and the name of an object"));
      else if (parser.isSet(set) || parser.isSet(force) || parser.isSet(bind) || parser.isSet(allowUnbound) ||
               parser.isSet(acceptSuggestions) || parser.isSet(dryRun))
        code = Usage(err, QStringLiteral("'where' takes no option"));
      else code = WhereHandlers(args[0], args[1], out, err, fs);
    } else if (command == QLatin1String("new")) {
      if (parser.isSet(dryRun)) code = Usage(err, QStringLiteral("--dry-run belongs to 'generate'"));
      else if (parser.isSet(bind) || parser.isSet(allowUnbound) || parser.isSet(acceptSuggestions))
        code = Usage(err, QStringLiteral("--bind, --allow-unbound and --accept-suggestions belong to 'generate'"));
      else code = args.isEmpty() ? Usage(err, QStringLiteral("'new' needs a project file and common files"))
                            : NewProject(args, parser.values(set), parser.isSet(force), out, err, fs);
    } else {
      // A command line holding only options and no command ends here.
      code = Usage(err, command.isEmpty() ? QStringLiteral("no command given")
                                          : QStringLiteral("unknown command \"%1\"").arg(command));
    }
  }
  // Flushing here puts out the text of every branch, including the helpers' early returns, before
  // the code is returned.
  out.flush();
  err.flush();
  return code;
}

}  // namespace hw
