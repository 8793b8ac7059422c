/*
 * Holds the shared usage material of the command line: the option table, the --help text, and the
 * two helpers that shape error messages. CliOptions builds each QCommandLineOption once, and
 * usage.h groups them by the command that accepts them. UsageError gives every argument parser the
 * same two-line message and exit code. ChoiceList turns a list of allowed values into a phrase
 * that such a message can embed.
 */
#include "cli/usage.h"

#include "cli/cli.h"

namespace hw {

// Options built with a third value name (set, bind, out, scale and mark) take a value, and the
// rest are flags. Only help and version also have a one-letter name (-h, -v). The short
// descriptions here are brief; the text that --help prints is kUsageText, so a new option needs a
// line there as well as an entry in all() and in the list of each command that accepts it.
CliOptions::CliOptions()
    : help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show help.")),
      version({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show version.")),
      set(QStringLiteral("set"), QStringLiteral("Switch value."), QStringLiteral("KEY=VALUE")),
      force(QStringLiteral("force"), QStringLiteral("Overwrite.")),
      bind(QStringLiteral("bind"), QStringLiteral("Binding."), QStringLiteral("KIND:OLD=NEW")),
      allowUnbound(QStringLiteral("allow-unbound"), QStringLiteral("Go on when unbound.")),
      acceptSuggestions(QStringLiteral("accept-suggestions"), QStringLiteral("Bind the suggested pairs.")),
      dryRun(QStringLiteral("dry-run"), QStringLiteral("Write nothing, show the changes.")),
      out(QStringLiteral("out"), QStringLiteral("Folder of the pictures."), QStringLiteral("DIR")),
      scale(QStringLiteral("scale"), QStringLiteral("Size of the pictures."), QStringLiteral("N")),
      mark(QStringLiteral("mark"), QStringLiteral("Object to outline."), QStringLiteral("NAME")),
      layout(QStringLiteral("layout"), QStringLiteral("Print the layout.")) {}

// The exit codes named here are 0 ready, 1 cancelled or refused, 2 usage or another run busy, and
// 3 for a dry run that would change files. The code that returns these values has to match the
// text. Option names and value names (KIND:OLD=NEW, DIR, N, NAME, KEY=VALUE) repeat those given to
// CliOptions, so a rename must change both. The --scale range of 0.5 to 4 matches kMinPreviewScale
// and kMaxPreviewScale.
const char kUsageText[] =
    "Usage: hookwright-cli generate PROJECT.pbm [--bind KIND:OLD=NEW]... [--accept-suggestions]\n"
    "                      [--allow-unbound] [--dry-run]\n"
    "       hookwright-cli watch PROJECT.pbm [--bind KIND:OLD=NEW]... [--accept-suggestions]\n"
    "                      [--allow-unbound]\n"
    "       hookwright-cli new PROJECT.pbm FILE... [--set KEY=VALUE]... [--force]\n"
    "       hookwright-cli undo PROJECT.pbm [--force]\n"
    "       hookwright-cli where PROJECT.pbm NAME\n"
    "       hookwright-cli preview PROJECT.pbm|FORM.pbf [--out DIR] [--scale N]\n"
    "                      [--mark NAME]... [--layout]\n"
    "       hookwright-cli --help | --version\n"
    "\n"
    "Commands:\n"
    "  generate   Run the four generation steps over a project file and print\n"
    "             the run log. Exit code 0 after \"Ready.\", 1 after \"Cancel.\",\n"
    "             2 when another run is working on the project.\n"
    "  watch      Run as 'generate' does, then again each time the project\n"
    "             file or a common file is saved (also by an editor that saves\n"
    "             by renaming a new file over the old one); each run's log\n"
    "             follows the time it started. A run that stops for binding\n"
    "             writes nothing; the next save runs again. Ctrl+C (SIGINT)\n"
    "             or SIGTERM ends it with exit code 0.\n"
    "  new        Write a project file naming the given common files (.pbf/.pb)\n"
    "             with the default switches. Files in the project file's\n"
    "             folder (or below it) are named relative to it.\n"
    "  undo       Take back the last run that changed files (up to 10 runs,\n"
    "             newest first): every file it wrote gets its old bytes back,\n"
    "             files it created are removed. Refuses when one of them was\n"
    "             changed since. Exit code 0 when undone, 1 when refused or\n"
    "             there is nothing to undo, 2 when another run is working.\n"
    "             With --force the changed files are put back too, but what\n"
    "             they held is first kept in the run history: 'undo' again\n"
    "             brings those changes back.\n"
    "  where      Print FILE:LINE of each event procedure of the object NAME\n"
    "             (a constant with or without \"#\" and its window's prefix, or\n"
    "             a #PB_Any variable), one a line. Exit code 0 when found, 1\n"
    "             when there is no such object or handler.\n"
    "  preview    Draw every window of the project's common files (or of one\n"
    "             form file) as it will look, one PNG file per window named\n"
    "             after its constant without \"#\" (Window_Main.png), and print\n"
    "             each file written, then the notes on what the form code\n"
    "             leaves unknown. Needs no display. Writes nothing else.\n"
    "             Exit code 0 when written, 1 when a form cannot be read.\n"
    "\n"
    "Options:\n"
    "  --bind KIND:OLD=NEW  For 'generate' and 'watch': binds a constant of the\n"
    "                   previous run to its new name, as the binding dialog\n"
    "                   would. KIND is window, menu, menuitem, statusbar,\n"
    "                   toolbar, gadget or 1-6. The names may be written with\n"
    "                   their \"#\".\n"
    "  --accept-suggestions  For 'generate' and 'watch': bind the pairs the run\n"
    "                   suggests (same kind and window, same look); --bind\n"
    "                   pairs win.\n"
    "  --allow-unbound  For 'generate' and 'watch': go on when old constants\n"
    "                   stay unbound.\n"
    "  --dry-run        For 'generate': run every step but write nothing, then\n"
    "                   print a unified diff (for patch -p1) of every file the\n"
    "                   run would change. Exit code 0 when none would change,\n"
    "                   3 when some would, 1 when the run would cancel.\n"
    "  --out DIR        For 'preview': the folder of the pictures (default: the\n"
    "                   current folder).\n"
    "  --scale N        For 'preview': draw N times as large, from 0.5 to 4\n"
    "                   (default 1: the window's own size in pixels).\n"
    "  --mark NAME      For 'preview': outline the object NAME (a window,\n"
    "                   gadget, toolbar button or menu item, with or without\n"
    "                   its \"#\"); a gadget on a panel's other tab brings that\n"
    "                   tab forward. May be given more than once.\n"
    "  --layout         For 'preview': draw nothing, print the window and its\n"
    "                   gadgets one a line, tab-separated: file, line, window,\n"
    "                   name, kind, x, y, width, height (as the form code\n"
    "                   gives them, relative to the container), container\n"
    "                   (empty for the window) and panel tab (-1 for none).\n"
    "  --set KEY=VALUE  Switch value (0 or 1) for 'new'; KEY is one of Parend,\n"
    "                   PB_Ignore, Multilang, Image_Include, Image_Null, Utf8,\n"
    "                   MacMenuEvents.\n"
    "  --force          Let 'new' overwrite an existing project file; let 'undo'\n"
    "                   put back files that were changed after the run (their\n"
    "                   changes are kept in the run history).\n"
    "  -h, --help       Show this help.\n"
    "  -v, --version    Show the version.\n";

// Writes two lines to err. For example, UsageError(err, "--out: no value") prints "hookwright-cli:
// --out: no value" and then the line pointing to --help. It returns ExitUsage, so a caller can
// return its result directly, as RunPreview does for an unknown --mark name.
int UsageError(QTextStream& err, const QString& message) {
  err << "hookwright-cli: " << message << "\n"
      << "Run 'hookwright-cli --help' for the usage.\n";
  return ExitUsage;
}

QString ChoiceList(const QStringList& choices) {
  // An empty list gives an empty string, and a list of one gives that choice unchanged. There is
  // no "or" because there is nothing to join.
  if (choices.size() < 2) return choices.join(QString());
  // All choices but the last are joined with commas, and the last is added with "or". For example,
  // {"a","b","c"} gives "a, b" + " or c", and {"x","y"} gives "x or y".
  return choices.mid(0, choices.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") + choices.last();
}

}  // namespace hw
