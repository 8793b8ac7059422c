/*
 * Compares the form layout a previous run read with this run's layout and reports, for each
 * current window, the objects that are new, renamed by a binding, or gone. Names are compared
 * upper-case under a "<WINDOW>_<NAME>" key. CompareLayouts first keys every old object as it would
 * be named in this run, applying window and object renames. It then walks the new layout, marking
 * matches as seen. Finally it reports unseen old objects as gone, but only in windows that still
 * exist. LayoutOfForms rebuilds a layout from the form bytes a run kept.
 */
#include "run/layoutchanges.h"

#include <QHash>
#include <QSet>

#include "core/textio.h"
#include "run/handlerlocations.h"

namespace hw {
namespace {

// Strips one leading "#" and upper-cases the rest, so "#Button_OK" and "button_ok" both give
// "BUTTON_OK".
QString Bare(const QString& name) { return (name.startsWith(QLatin1Char('#')) ? name.mid(1) : name).toUpper(); }

QString Key(const QString& window, const QString& name) { return (window + QLatin1Char('_') + name).toUpper(); }

LayoutChange Change(LayoutChange::Kind kind, const QString& name, const QString& oldName, const QString& objectKind) {
  LayoutChange c;
  c.kind = kind;
  c.name = name;
  c.oldName = oldName;
  c.objectKind = objectKind;
  return c;
}

}  // namespace

FormLayout LayoutOfForms(const QList<ReadForm>& forms) {
  FormLayout layout;
  for (const ReadForm& f : forms) ReadFormLayout(f.path, DecodeLines(f.bytes, Decoding::Detected), &layout);
  return layout;
}

QList<WindowChanges> CompareLayouts(const FormLayout& before, const FormLayout& after, const QList<Rename>& renames) {
  QHash<QString, QString> windowNames;  // old upper -> new upper
  QHash<QString, QString> objectNames;  // old prefixed upper -> new prefixed upper
  // Window renames map an old window name to its new one. Every other kind maps a full prefixed
  // object name. A later pair for the same old name replaces an earlier one.
  for (const Rename& r : renames) {
    if (r.Kind == KindWindow) windowNames.insert(Bare(r.OldName), Bare(r.NewName));
    else objectNames.insert(Bare(r.OldName), Bare(r.NewName));
  }

  // Every old object under the key it has in this run, and what it was.
  struct Old {
    QString name;
    QString kind;
    bool renamed = false;
    bool seen = false;
    LayoutRect rect;
    bool hasRect = false;
    int oldWindow = -1;
    int oldGadget = -1;
    QString window;  // its window's name in this run
  };
  QHash<QString, Old> old;
  for (int wi = 0; wi < before.windows.size(); ++wi) {
    const WindowLayout& w = before.windows[wi];
    // Gives the window's upper-case name in this run: the renamed name if a window rename applies,
    // otherwise its own name.
    const QString window = windowNames.value(w.name.toUpper(), w.name.toUpper());
    const QList<HandledObject> objects = HandledObjects(w);
    for (const HandledObject& o : objects) {
      Old entry;
      entry.name = o.name;
      entry.kind = o.kind;
      entry.window = window;
      QString key;
      if (o.kind == u"Window") {
        key = window;
        entry.renamed = window != w.name.toUpper();
      } else {
        // Bound under its old prefix, or else it moves with its window.
        const QString bound = objectNames.value(Key(w.name, o.name));
        entry.renamed = !bound.isEmpty();
        key = entry.renamed ? bound : Key(window, o.name);
      }
      // If two old objects produce the same key, only the later one is kept.
      old.insert(key, entry);
    }
    for (int g = 0; g < w.gadgets.size(); ++g) {
      // Uses the same key rule as above, so each old gadget's entry receives its absolute place
      // and its window and gadget indexes in the old layout.
      const QString key = objectNames.value(Key(w.name, w.gadgets[g].name), Key(window, w.gadgets[g].name));
      auto found = old.find(key);
      if (found == old.end()) continue;
      found->rect = AbsoluteRect(w, g);
      found->hasRect = true;
      found->oldWindow = wi;
      found->oldGadget = g;
    }
  }

  QList<WindowChanges> result;
  QHash<QString, int> resultOf;  // window upper -> index in result
  for (const WindowLayout& w : after.windows) {
    WindowChanges changes{w.name, w.file, {}};
    for (const HandledObject& o : HandledObjects(w)) {
      // A window is keyed by its bare upper-case name and everything else by its window prefix. An
      // object whose key is absent from the old map is reported as New.
      const QString key = o.kind == u"Window" ? w.name.toUpper() : Key(w.name, o.name);
      auto found = old.find(key);
      if (found == old.end()) {
        changes.changes.append(Change(LayoutChange::New, o.name, QString(), o.kind));
        continue;
      }
      found->seen = true;
      // A matched object that no binding renamed produces no change.
      if (found->renamed)
        changes.changes.append(Change(LayoutChange::Renamed, o.name, found->name, o.kind));
    }
    // The index is recorded even for a window with no changes yet, so that gone objects can still
    // be filed under it.
    resultOf.insert(w.name.toUpper(), int(result.size()));
    result.append(changes);
  }
  // The objects that are gone, in the windows that are still there.
  for (const WindowLayout& w : before.windows) {
    for (const HandledObject& o : HandledObjects(w)) {
      // Windows are never reported as gone. Objects of a removed window are dropped below, because
      // that window has no entry in resultOf.
      if (o.kind == u"Window") continue;
      const QString bound = objectNames.value(Key(w.name, o.name));
      const QString window = windowNames.value(w.name.toUpper(), w.name.toUpper());
      // Rebuilds the key used when the old map was filled. Every old object was inserted under
      // that key, so the entry exists. An entry never matched in the new layout means the object
      // is gone.
      const Old& entry = old[bound.isEmpty() ? Key(window, o.name) : bound];
      if (entry.seen) continue;
      const int index = resultOf.value(window, -1);
      if (index < 0) continue;
      LayoutChange gone = Change(LayoutChange::Gone, o.name, QString(), o.kind);
      gone.rect = entry.rect;
      gone.hasRect = entry.hasRect;
      gone.oldWindow = entry.oldWindow;
      gone.oldGadget = entry.oldGadget;
      result[index].changes.append(gone);
    }
  }
  // Windows without changes are dropped, and the order of after's windows is kept.
  QList<WindowChanges> touched;
  for (WindowChanges& c : result)
    if (!c.changes.isEmpty()) touched.append(std::move(c));
  return touched;
}

}  // namespace hw
