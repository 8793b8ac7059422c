#pragma once
// Which window each object of the previous run belonged to, and how its
// name reads after this run's window renames. A bound window rename carries
// along the names of that window's own objects only, never those of another
// window whose name starts the same way ("Window_Main_About" beside
// "Window_Main").

#include <QHash>
#include <QString>
#include <QStringList>

namespace hw {

struct Model;

class PreviousOwners {
 public:
  // With Qt::CaseSensitive a name belongs to a window only when it starts
  // with the window's name exactly as written (the constant check compares
  // names exactly); with Qt::CaseInsensitive as PureBasic reads names.
  PreviousOwners(const Model& m, Qt::CaseSensitivity cs);

  // The window of the previous run, as its window list writes it, that an
  // object of the kind (2..6) belonged to: the window its fingerprint
  // records, else the longest window whose name followed by "_" begins the
  // object's name; empty when there is none.
  QString Of(int kind, const QString& name) const;

 private:
  QString Key(const QString& text) const;

  Qt::CaseSensitivity cs_;
  QHash<QString, QString> windows_;  // key -> window as written
  QHash<QString, QString> printed_;  // kind, "|" and key of the name -> window as written
};

// The previous run's names of one kind (2..6), in the order of its list, as
// they read after the run's window renames (the Renames of kind 1, in record
// order): an object of a renamed window has the window's new name in place
// of the old one; a later record takes along the objects an earlier one
// moved to its window. Letter case counts, as in the constant check.
QStringList NamesAfterWindowRenames(const Model& m, int kind);

// The same as a map from each previous name that a window rename changes to
// the name it reads as now; empty without window renames.
QHash<QString, QString> RenamedPreviousNames(const Model& m, int kind);

}  // namespace hw
