#pragma once
// The run log: one line per item. Errors, warnings, notes and the end of a
// run ("Ready.", "Cancel.", and "Waiting for review." in the colour of a
// note) stand out in their colours; double-clicking a line that names a file
// opens the file with the editor command of the options or else the
// desktop's program for it (saying so when nothing opens it); the context
// menu copies the selected lines or the whole log, or saves it to a file.

#include <QColor>
#include <QListWidget>

#include "core/host.h"

class QAction;

namespace hw {

class LogView : public QListWidget {
  Q_OBJECT
 public:
  enum class Kind { Plain, Error, Warning, Note, Ready, Cancel };

  explicit LogView(QWidget* parent = nullptr);

  // Appends a line in the colour of its kind and scrolls to it.
  void Append(const QString& line);
  // Adds the line that ends a stopped run: before the run's closing empty
  // line, in the colour of "Cancel.".
  void AppendStop(const QString& line);
  // The folder Save Log offers first.
  void setSaveFolder(const QString& folder) { saveFolder_ = folder; }
  // The settings file whose editor command opens the files lines name.
  void setSettingsFile(const QString& file) { settingsFile_ = file; }

  // What a line reports, read from the words the run starts it with.
  static Kind KindOf(const QString& line);
  static QColor ColourOf(Kind kind);
  // The longest absolute path in the line that names an existing file;
  // empty when there is none.
  static QString FileNamedIn(const QString& line);

  QAction* copyAction() const { return copy_; }
  QAction* copyAllAction() const { return copyAll_; }
  QAction* saveAction() const { return save_; }

 private:
  void AddLine(int row, const QString& line, Kind kind);
  void CopySelected();
  void CopyAll();
  void SaveLog();
  void OpenFileOf(QListWidgetItem* item);
  QStringList Lines(const QList<QListWidgetItem*>& items) const;

  QAction* copy_ = nullptr;
  QAction* copyAll_ = nullptr;
  QAction* save_ = nullptr;
  QString saveFolder_;
  QString settingsFile_;
};

// Logs into the view the work done on the GUI thread outside a run
// (completing an interrupted run, undoing the last one).
class LogViewHost : public RunHost {
 public:
  explicit LogViewHost(LogView* log) : log_(log) {}
  void Log(const QString& line) override { log_->Append(line); }
  int AskBindings(const QList<BindingQuestion>&, QList<Rename>*) override { return 2; }

 private:
  LogView* log_;
};

}  // namespace hw
