#pragma once
// What 'preview' is asked to do, as the command line gives it. The command
// itself draws (Qt Gui and Widgets), so it lives outside the command line
// library and is handed to RunCli by the program when it has one.

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace hw {

class FileSystem;

struct PreviewRequest {
  QString input;     // a project file (.pbm) or a form file, as given
  QString outDir;    // the pictures' folder; empty: the current folder
  double scale = 1;  // 0.5 to 4
  QStringList marks;  // names to outline, without "#"
  bool layout = false;  // print the layout instead of drawing
};

// Runs 'preview'; returns the exit code (0 written, 1 a form cannot be
// read, 2 usage and files that cannot be written).
using PreviewCommand = int (*)(const PreviewRequest& request, QTextStream& out, QTextStream& err, FileSystem& fs);

// The smallest and largest --scale.
inline constexpr double kMinPreviewScale = 0.5;
inline constexpr double kMaxPreviewScale = 4;

}  // namespace hw
