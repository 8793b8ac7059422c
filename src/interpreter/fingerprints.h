#pragma once
// Fingerprints of the objects the form code creates (struct Fingerprint in
// core/model.h). The object-constant pass reports every object it adds and
// every toolbar tooltip it passes; the fingerprints are built from those
// lines after the window prefixes are in place.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "core/model.h"

namespace hw {

class FingerprintCollector {
 public:
  // previous: the previous run's fingerprints (in collection order), whose
  // texts an equal fingerprint shares instead of holding a copy.
  explicit FingerprintCollector(const QList<Fingerprint>* previous = nullptr) : previous_(previous) {
    if (previous_) prints_.reserve(previous_->size());
  }
  // line: the form-code line that creates the object; lineWindow: the
  // window whose prefix the line's constants were given, if known.
  void AddObject(int kind, const QString& name, const QString& line, const QString& lineWindow = QString());
  // A ToolBarToolTip line: the tooltip belongs to the button in its second
  // argument.
  void AddToolTip(const QString& line);
  // Sets every fingerprint's window (from the collected window names) and
  // tooltip, and stores them as the model's Fingerprints.
  void Finish(Model& m);

 private:
  const QList<Fingerprint>* previous_;
  QString text_;               // a buffer for the call texts
  QList<Fingerprint> prints_;  // Window holds the line's window until Finish
  QHash<QString, QString> toolTips_;  // upper-cased button constant -> arguments
};

// The arguments of the first call on the line (the one whose "(" comes
// first), split at the commas that are outside parentheses and quotes, each
// trimmed of spaces and tabs. A call that is not closed runs to the end of
// the line.
QStringList CallArguments(QStringView line);

// The window whose prefix a constant carries: the longest window name w for
// which the constant begins with w + "_"; empty when there is none.
QString PrefixWindow(const QString& name, const QSet<QString>& windows);

// The window renames bound so far (Model::Renames), in the order they were
// bound.
QList<Rename> WindowRenames(const Model& m);

// A previous run's fingerprint as it reads after the window renames: the
// name as the constant check sees it (renamedNames: previous name -> name
// after the renames, see RenamedPreviousNames), and the window with the
// constants of its own objects in the text. Objects of another window whose
// name starts the same way keep theirs.
Fingerprint AfterWindowRenames(Fingerprint f, const QList<Rename>& renames, const QHash<QString, QString>& renamedNames);

}  // namespace hw
