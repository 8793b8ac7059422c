/*
 * Finds which objects of a form a name a developer types refers to, and where their event
 * procedures sit in the project's event files. HandledObjects lists one window's objects: the
 * window itself, its named menu items, its named non-separator toolbar buttons and its named
 * gadgets, each with handler names built from the window's prefix. ObjectsNamed filters those
 * lists across all windows. FindHandlers reads the three event files, indexes their Procedure
 * lines by upper-case name, and looks each wanted handler up in that index.
 */
#include "run/handlerlocations.h"

#include <QHash>

#include "core/filesystem.h"
#include "core/projectpaths.h"
#include "core/textio.h"
#include "generator/generators.h"

namespace hw {
namespace {

HandledObject Object(const WindowLayout& w, const QString& name, const QString& kind, QStringList procedures) {
  return HandledObject{w.name, name, kind, std::move(procedures)};
}

// "Procedure Name()" lines of an event file: upper-case name -> line.
void IndexProcedures(const QStringList& lines, const QString& file, QHash<QString, HandlerLocation>* index) {
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QStringView line = QStringView(lines[i]).trimmed();
    if (!line.startsWith(u"Procedure", Qt::CaseInsensitive)) continue;
    // mid(9) skips the nine letters of "Procedure". What follows must be a '.' suffix or
    // whitespace, so "ProcedureReturn" is rejected by the check below.
    QStringView rest = line.mid(9);
    if (rest.startsWith(u'.')) {  // "Procedure.i Name()"
      // For "Procedure.i Name()", the suffix is skipped up to its first blank. The blank is kept
      // so that the whitespace check below passes. A suffix with no blank after it is not a
      // procedure line.
      const qsizetype blank = rest.indexOf(u' ');
      if (blank < 0) continue;
      rest = rest.mid(blank);
    }
    if (rest.isEmpty() || !rest[0].isSpace()) continue;
    rest = rest.trimmed();
    const qsizetype open = rest.indexOf(u'(');
    // Rejects lines with no "(" and lines where "(" comes first, since those have no name.
    if (open <= 0) continue;
    const QString name = rest.left(open).trimmed().toString();
    const QString key = name.toUpper();
    // The index is shared by all three files and they are read in a fixed order, so the first
    // definition of a name wins. The stored line number is 1-based.
    if (!index->contains(key)) index->insert(key, HandlerLocation{name, file, int(i + 1)});
  }
}

}  // namespace

QList<HandledObject> HandledObjects(const WindowLayout& w) {
  QList<HandledObject> objects;
  // Handlers of menu items, toolbar buttons and gadgets are named after "<window>_<object>". For
  // example, window "Window_Main" with gadget "Button_OK" gives
  // "EventGadget_Window_Main_Button_OK".
  const QString prefix = w.name + QLatin1Char('_');
  objects.append(Object(w, w.name, QStringLiteral("Window"),
                        {QStringLiteral("EventSize_") + w.name, QStringLiteral("EventExit_") + w.name}));
  for (const LayoutMenuEntry& e : w.menu)
    if (e.kind == LayoutMenuEntry::Item && !e.name.isEmpty())
      objects.append(Object(w, e.name, QStringLiteral("MenuItem"), {QStringLiteral("EventMenu_") + prefix + e.name}));
  for (const LayoutToolButton& b : w.toolBar)
    if (!b.separator && !b.name.isEmpty())
      objects.append(Object(w, b.name, QStringLiteral("ToolBarButton"), {QStringLiteral("EventMenu_") + prefix + b.name}));
  for (const LayoutGadget& g : w.gadgets) {
    if (g.name.isEmpty()) continue;
    QStringList procedures;
    // A passive gadget is still listed, but with no procedures. This lets a lookup report
    // NoHandler rather than NoObject.
    if (!IsPassiveGadget(g.kind.toUpper())) procedures.append(QStringLiteral("EventGadget_") + prefix + g.name);
    objects.append(Object(w, g.name, g.kind, procedures));
  }
  return objects;
}

QList<HandledObject> ObjectsNamed(const FormLayout& layout, const QString& name) {
  QString wanted = name.trimmed();
  // One leading "#" is dropped, so "#Button_OK" and "Button_OK" mean the same object. A name that
  // is empty after trimming matches nothing.
  if (wanted.startsWith(QLatin1Char('#'))) wanted.remove(0, 1);
  QList<HandledObject> matches;
  if (wanted.isEmpty()) return matches;
  for (const WindowLayout& w : layout.windows) {
    for (const HandledObject& o : HandledObjects(w)) {
      // Letter case is ignored. A name matches an object's own name or, for anything but a window,
      // its window-prefixed form. One name can match objects in several windows.
      const bool same = o.name.compare(wanted, Qt::CaseInsensitive) == 0 ||
                        (o.kind != u"Window" && (o.window + QLatin1Char('_') + o.name).compare(wanted, Qt::CaseInsensitive) == 0);
      if (same) matches.append(o);
    }
  }
  return matches;
}

HandlerLookup FindHandlers(const FormLayout& layout, const QString& folder, FileSystem& fs, const QString& name) {
  HandlerLookup result;
  result.objects = ObjectsNamed(layout, name);
  if (result.objects.isEmpty()) return result;
  bool anyProcedure = false;
  for (const HandledObject& o : result.objects) anyProcedure = anyProcedure || !o.procedures.isEmpty();
  // When objects are found but none has a handler (only passive gadgets, say), the result is
  // NoHandler and no file is read.
  result.status = HandlerLookup::NoHandler;
  if (!anyProcedure) return result;

  QHash<QString, HandlerLocation> index;
  for (const char* file : {"EventGadget.pb", "EventMenu.pb", "EventWindow.pb"}) {
    const QString path = folder + QLatin1String(file);
    QByteArray bytes;
    QString reason;
    const ReadStatus status = fs.Read(path, &bytes, &reason);
    // A missing event file is skipped. Any other read failure ends the lookup as Unreadable with
    // "<path>: <reason>", and whatever was indexed so far is ignored.
    if (status == ReadStatus::Missing) continue;
    if (status != ReadStatus::Ok) {
      result.status = HandlerLookup::Unreadable;
      result.reason = NativePath(path) + QStringLiteral(": ") + reason;
      return result;
    }
    IndexProcedures(DecodeLines(bytes, Decoding::Detected), path, &index);
  }
  // found follows the order of the objects, then of their procedures. A procedure absent from
  // every file is left out. If nothing was found, the status stays NoHandler.
  for (const HandledObject& o : result.objects)
    for (const QString& p : o.procedures)
      if (const auto f = index.constFind(p.toUpper()); f != index.cend()) result.found.append(*f);
  if (!result.found.isEmpty()) result.status = HandlerLookup::Found;
  return result;
}

}  // namespace hw
