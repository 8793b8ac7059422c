#pragma once
// The Form view beside the run log: the windows of the selected common file
// as pictures, one tab per window, read again when the file is saved. A
// file that cannot be read shows why instead. Double-clicking an object
// opens its handler in the event files at its line, with the command of
// the options ("Open handlers with").

#include <QString>
#include <QWidget>

#include "draw/formpicture.h"
#include "interpreter/formlayout.h"

class QFileSystemWatcher;
class QLabel;
class QStackedWidget;
class QTabWidget;

namespace hw {

class FileSystem;
class FormPictureWidget;

class FormView : public QWidget {
  Q_OBJECT
 public:
  // settingsFile holds the "Open handlers with" command.
  FormView(FileSystem& fs, const QString& settingsFile, QWidget* parent = nullptr);

  // Shows the windows of the common file at path, named entry in the
  // project whose folder (with its "/") holds the event files. An empty
  // path shows none.
  void ShowFile(const QString& path, const QString& entry, const QString& projectFolder);
  // Opens the handler of an object of a shown window.
  void OpenHandlerOf(const WindowLayout& window, const QString& object);

  // Test hooks.
  QTabWidget* tabs() const { return tabs_; }
  QLabel* message() const { return message_; }
  FormPictureWidget* picture(int tab) const;
  const QString& shownFile() const { return path_; }

 Q_SIGNALS:
  // What became of a double-click, for the status bar.
  void status(const QString& text);

 private:
  void Reload();
  void ShowMessage(const QString& text);

  FileSystem& fs_;
  QString settingsFile_;
  QString path_, entry_, folder_;
  QStackedWidget* stack_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QLabel* message_ = nullptr;
  QFileSystemWatcher* watcher_ = nullptr;
};

}  // namespace hw
