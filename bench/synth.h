#pragma once
// Synthetic inputs for the benchmark: a Hookwright project of form files as
// the PureBasic Form Designer writes them, with the developer's existing
// EventGadget.pb, and a Qt Designer .ui file of the equivalent widgets.

#include <QString>
#include <QStringList>

namespace bench {

struct ProjectShape {
  int files = 200;    // form files, one window each
  int gadgets = 50;   // gadgets per window
  int renamed = 0;    // windows whose first button had another name in the previous run
};

struct ProjectStats {
  QString projectFile;         // absolute path of the .pbm
  QStringList formFiles;       // absolute paths of the .pbf files
  qint64 formBytes = 0;        // bytes of all form files
  qint64 formLines = 0;        // lines of all form files
  qint64 eventGadgetBytes = 0; // bytes of the existing EventGadget.pb
  int windows = 0;
  int gadgets = 0;             // gadget-creating calls over all files
  int textGadgets = 0;         // gadgets that get no handler (TextGadget)
  int existingHandlers = 0;    // handlers already in EventGadget.pb
  int menuItems = 0;           // menu items and toolbar buttons
  int images = 0;              // images loaded outside procedures
  int fonts = 0;               // fonts loaded outside procedures
};

// Writes the project into dir (which must exist): Form_NNNN.pbf files,
// EventGadget.pb and bench.pbm (saved with the object names of a previous
// run, so Step 2 finds the names it expects). False with *err on failure.
bool WriteProject(const QString& dir, const ProjectShape& shape, ProjectStats* stats, QString* err);

struct UiStats {
  qint64 bytes = 0;
  int widgets = 0;  // widgets standing for gadgets (the group boxes for windows not counted)
};

// Writes one .ui file holding, for every window of the shape, a group box
// with the same number of widgets of matching kinds (nested layouts, a frame
// container, a splitter joining two editors).
bool WriteUiFile(const QString& path, const ProjectShape& shape, UiStats* stats, QString* err);

}  // namespace bench
