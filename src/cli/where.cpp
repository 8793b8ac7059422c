/*
 * Answers 'where': it loads the project, reads the layout of its forms, and looks up the event
 * procedures of the object NAME. Found handlers are printed as FILE:LINE on out; every other
 * outcome explains itself on err and returns ExitCancelled.
 */
#include "cli/where.h"

#include "cli/cli.h"
#include "cli/generate.h"
#include "core/model.h"
#include "core/projectpaths.h"
#include "interpreter/formlayout.h"
#include "run/handlerlocations.h"

namespace hw {

int WhereHandlers(const QString& projectArg, const QString& name, QTextStream& out, QTextStream& err, FileSystem& fs) {
  Model model;
  if (const int code = LoadCliProject(projectArg, model, err, fs); code != ExitReady) return code;
  QStringList unreadable;
  // Forms that cannot be read only produce warnings; the lookup still runs over the forms that
  // were read.
  const FormLayout layout = ReadProjectLayout(model, fs, &unreadable);
  for (const QString& reason : unreadable) err << "hookwright-cli: warning: cannot read " << reason << '\n';
  const HandlerLookup lookup = FindHandlers(layout, model.projectFolder(), fs, name);
  switch (lookup.status) {
    case HandlerLookup::Found:
      for (const HandlerLocation& h : lookup.found) out << NativePath(h.file) << ':' << h.line << '\n';
      return ExitReady;
    case HandlerLookup::NoObject:
      err << "hookwright-cli: no object \"" << name << "\" in the forms of " << projectArg << '\n';
      return ExitCancelled;
    case HandlerLookup::Unreadable:
      err << "hookwright-cli: cannot read " << lookup.reason << '\n';
      return ExitCancelled;
    // NoHandler leaves the switch to explain the two reasons for having no handler.
    case HandlerLookup::NoHandler: break;
  }
  QStringList wanted;
  for (const HandledObject& o : lookup.objects) wanted += o.procedures;
  // When no matching object names any procedure, the message describes the first object.
  if (wanted.isEmpty()) {
    const HandledObject& o = lookup.objects.first();
    err << "hookwright-cli: " << o.name << " (" << o.kind << " of " << o.window
        << ") has no handler: the generated program sends its events nowhere\n";
  } else {
    // The names are joined with "(), " and a final "()", so ["A","B"] prints "A(), B()".
    err << "hookwright-cli: no handler of \"" << name << "\" in the event files: " << wanted.join(QStringLiteral("(), "))
        << "() not found; generate the project first\n";
  }
  return ExitCancelled;
}

}  // namespace hw
