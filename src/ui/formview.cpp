/*
 * Shows the windows of one form file as tabs, each holding a FormPictureWidget in a scroll area. A
 * centred message label shares the stack for cases with nothing to draw. ShowFile swaps the
 * watched path and calls Reload, which the file watcher also calls on each change. Reload rebuilds
 * every tab from ReadFormLayoutFile and brings back to front the window whose name matches the
 * previous tab. A double-click on a picture reaches OpenHandlerOf, which looks up the object's
 * handler in the project folder and reports through the status signal.
 */
#include "ui/formview.h"

#include <QFileSystemWatcher>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/filesystem.h"
#include "core/projectpaths.h"
#include "interpreter/formlayoutfile.h"
#include "run/handlerlocations.h"
#include "ui/formpicturewidget.h"
#include "ui/fileopener.h"

namespace hw {

FormView::FormView(FileSystem& fs, const QString& settingsFile, QWidget* parent)
    : QWidget(parent), fs_(fs), settingsFile_(settingsFile) {
  tabs_ = new QTabWidget(this);
  tabs_->setDocumentMode(true);
  message_ = new QLabel(this);
  message_->setAlignment(Qt::AlignCenter);
  message_->setWordWrap(true);
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  message_->setMargin(12);
  stack_ = new QStackedWidget(this);
  stack_->addWidget(message_);
  stack_->addWidget(tabs_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(stack_);
  // An editor or the designer that saves by writing a new file and renaming
  // it over the old one ends the watch: the file is watched again.
  watcher_ = new QFileSystemWatcher(this);
  connect(watcher_, &QFileSystemWatcher::fileChanged, this, &FormView::Reload);
  // Starting with an empty path puts the "select a file" message in front until ShowFile is
  // called.
  ShowFile(QString(), QString(), QString());
}

FormPictureWidget* FormView::picture(int tab) const {
  auto* area = qobject_cast<QScrollArea*>(tabs_->widget(tab));
  // Each page is a scroll area wrapping a picture; any other page, or an out-of-range tab, gives
  // nullptr.
  return area ? qobject_cast<FormPictureWidget*>(area->widget()) : nullptr;
}

void FormView::ShowMessage(const QString& text) {
  message_->setText(text);
  stack_->setCurrentWidget(message_);
}

void FormView::ShowFile(const QString& path, const QString& entry, const QString& projectFolder) {
  // One file is watched at a time: the previous path is dropped before the new one is added.
  if (!watcher_->files().isEmpty()) watcher_->removePaths(watcher_->files());
  path_ = path;
  entry_ = entry;
  folder_ = projectFolder;
  if (!path_.isEmpty()) watcher_->addPath(path_);
  Reload();
}

void FormView::Reload() {
  // The window shown stays in front when the file is read again.
  const QString current = tabs_->currentIndex() >= 0 ? tabs_->tabText(tabs_->currentIndex()) : QString();
  while (tabs_->count()) {
    QWidget* page = tabs_->widget(0);
    tabs_->removeTab(0);
    // removeTab leaves the page alive, so each scroll area and its picture are deleted here.
    delete page;
  }
  if (path_.isEmpty()) {
    ShowMessage(tr("Select a common file to see its windows."));
    return;
  }
  // Restores a watch that a save by rename ended, but only once the file exists again.
  if (watcher_->files().isEmpty() && fs_.IsFile(path_)) watcher_->addPath(path_);
  FormLayout layout;
  QString problem;
  if (ReadFormLayoutFile(fs_, path_, entry_, &layout, &problem) != FormFileRead::Read) {
    // Any result other than Read shows the path and the reader's trimmed reason instead of tabs.
    ShowMessage(tr("The windows of %1 cannot be shown:\n%2").arg(NativePath(path_), problem.trimmed()));
    return;
  }
  if (layout.windows.isEmpty()) {
    ShowMessage(tr("%1 opens no window.").arg(NativePath(path_)));
    return;
  }
  for (const WindowLayout& window : layout.windows) {
    auto* picture = new FormPictureWidget(window);
    connect(picture, &FormPictureWidget::objectActivated, this,
            [this, picture](const PictureObject& object) { OpenHandlerOf(picture->window(), object.name); });
    auto* area = new QScrollArea;
    area->setWidget(picture);
    area->setAlignment(Qt::AlignCenter);
    const int index = tabs_->addTab(area, window.name);
    tabs_->setTabToolTip(index, window.title);
    if (window.name == current) tabs_->setCurrentIndex(index);
  }
  stack_->setCurrentWidget(tabs_);
}

void FormView::OpenHandlerOf(const WindowLayout& window, const QString& object) {
  FormLayout one;
  // FindHandlers takes a whole layout, so the one window is wrapped in a layout of its own to
  // limit the search to it.
  one.windows.append(window);
  const HandlerLookup lookup = FindHandlers(one, folder_, fs_, object);
  switch (lookup.status) {
    case HandlerLookup::Found: {
      // Only the first location found is opened.
      const HandlerLocation& h = lookup.found.first();
      // A file nothing opens gets a message that says where to set the
      // editor command.
      OpenFile(this, settingsFile_, h.file, h.line);
      Q_EMIT status(tr("%1() opened: %2 line %3").arg(h.procedure, NativePath(h.file)).arg(h.line));
      return;
    }
    case HandlerLookup::NoObject:
    case HandlerLookup::NoHandler: {
      QStringList wanted;
      for (const HandledObject& o : lookup.objects) wanted += o.procedures;
      // With no procedures the object has no handler at all; otherwise the first expected
      // procedure is named as missing from the event files.
      if (wanted.isEmpty()) Q_EMIT status(tr("%1 has no handler.").arg(object));
      else Q_EMIT status(tr("%1() is not in the event files: generate the project first.").arg(wanted.first()));
      return;
    }
    case HandlerLookup::Unreadable: Q_EMIT status(tr("Cannot read %1").arg(lookup.reason)); return;
  }
}

}  // namespace hw
