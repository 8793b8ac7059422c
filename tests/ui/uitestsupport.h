#pragma once
// Shared helpers of the GUI tests: answering modal prompts, clicking and
// double-clicking items and close boxes, dropping files, and laying out
// project folders.

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <QWindow>
#include <functional>
#include <memory>

#include "core/projectpaths.h"
#include "shownpaths.h"

#ifdef Q_OS_WIN
#include <qpa/qwindowsysteminterface.h>
#endif

namespace uitest {

// Paths as the window shows them: the system's way (hw::NativePath), while
// the model keeps them as the project file does.
inline QString Shown(const QString& path) { return hw::NativePath(path); }
inline QStringList Shown(const QStringList& paths) {
  QStringList shown;
  for (const QString& p : paths) shown << Shown(p);
  return shown;
}

// Makes w the active window, as the user's click on it would. Qt's minimal
// platform on Windows runs on Windows' own event loop, which does not hand
// the window system's queued news (such as "this window is active now") on
// to the application; only showing a window does. So it is handed on here.
inline void Activate(QWidget& w) {
  w.activateWindow();
#ifdef Q_OS_WIN
  QWindowSystemInterface::flushWindowSystemEvents();
#endif
}

// The texts of the visible buttons and check boxes under `root` that are
// smaller than their text needs, that is, shown cut.
inline QStringList CutTexts(QWidget* root) {
  QStringList cut;
  const auto buttons = root->findChildren<QAbstractButton*>();
  for (QAbstractButton* b : buttons) {
    const QSize need = b->sizeHint();
    if (b->isVisible() && (b->width() < need.width() || b->height() < need.height())) cut << b->text();
  }
  return cut;
}

// Sets `widget`'s font to `factor` times its point size and lets the layouts
// follow.
inline void ScaleFont(QWidget* widget, double factor) {
  QFont font = widget->font();
  font.setPointSizeF(font.pointSizeF() * factor);
  widget->setFont(font);
  QApplication::processEvents();
}

// ---------------------------------------------------------------------------
// Modal prompts.
//
// Prompts answers the message boxes, file requesters and input requesters
// that open while it lives, in the order the test queued the answers. It
// polls QApplication::activeModalWidget() with QTimer::singleShot, so it
// also works while the code under test sits in QDialog::exec(). A prompt
// that opens when no answer of its type is next, or that lacks the button
// or text field its answer needs, is recorded as unexpected and rejected,
// so a wrong question fails the test instead of hanging it. Other modal
// windows (the options window, the binding dialog) are left alone.

struct SeenPrompt {
  QString kind;  // "box", "file" or "input"
  QString title;
  QString text;         // message box text or input label
  QString informative;  // message box informative text
  QString value;        // the text an input requester opened with
  QMessageBox::StandardButtons buttons;
  QStringList buttonTexts;  // message box buttons as shown, in the box's order
  QString defaultButton;    // the text of the message box's default button
  QString escapeButton;     // the text of the button Esc clicks
  // File requesters, as they opened.
  QStringList nameFilters;
  QString directory;
  QStringList preselected;
  QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
  QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
};

class Prompts {
 public:
  Prompts() : state_(std::make_shared<State>()) { Poll(state_); }
  ~Prompts() { state_->active = false; }
  Prompts(const Prompts&) = delete;
  Prompts& operator=(const Prompts&) = delete;

  // Clicks the box's button.
  Prompts& box(QMessageBox::StandardButton button) {
    state_->answers.append({QStringLiteral("box"), [button](QWidget* w) {
                              QAbstractButton* b = static_cast<QMessageBox*>(w)->button(button);
                              if (!b) return QStringLiteral("no such button");
                              QTest::mouseClick(b, Qt::LeftButton);
                              return QString();
                            }});
    return *this;
  }
  // Clicks the box's button with the text (as shown, without its "&").
  Prompts& boxButton(const QString& text) {
    state_->answers.append({QStringLiteral("box"), [text](QWidget* w) {
                              for (QAbstractButton* b : static_cast<QMessageBox*>(w)->buttons()) {
                                if (QString(b->text()).remove(QLatin1Char('&')) != text) continue;
                                QTest::mouseClick(b, Qt::LeftButton);
                                return QString();
                              }
                              return QStringLiteral("no button ") + text;
                            }});
    return *this;
  }
  // Presses the key in the box, where the keyboard focus is, as the user
  // would (Enter activates the focused button, Esc the escape button).
  Prompts& boxKey(Qt::Key key) {
    state_->answers.append({QStringLiteral("box"), [key](QWidget* w) {
                              QWidget* focus = w->focusWidget();
                              QTest::keyClick(focus && w->isAncestorOf(focus) ? focus : w, key);
                              return QString();
                            }});
    return *this;
  }
  // Picks the files (absolute paths, all in one folder) and accepts; no
  // paths cancels the requester.
  Prompts& files(const QStringList& paths) {
    state_->answers.append({QStringLiteral("file"), [paths](QWidget* w) {
                              auto* dialog = static_cast<QFileDialog*>(w);
                              if (paths.isEmpty()) {
                                dialog->reject();
                                return QString();
                              }
                              // selectFile() leaves the name field alone while it has the focus.
                              if (QWidget* focus = dialog->focusWidget()) focus->clearFocus();
                              if (paths.size() == 1) {
                                dialog->selectFile(paths.first());
                              } else {
                                dialog->setDirectory(QFileInfo(paths.first()).absolutePath());
                                QStringList quoted;
                                for (const QString& p : paths)
                                  quoted << QLatin1Char('"') + QFileInfo(p).fileName() + QLatin1Char('"');
                                dialog->selectFile(quoted.join(QLatin1Char(' ')));
                              }
                              static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept checks the names
                              return QString();
                            }});
    return *this;
  }
  Prompts& file(const QString& path) { return files({path}); }
  Prompts& cancelFile() { return files({}); }
  // Replaces the text field's contents by typing the text, then clicks OK,
  // or Cancel.
  Prompts& input(const QString& text, bool ok = true) {
    state_->answers.append({QStringLiteral("input"), [text, ok](QWidget* w) {
                              auto* edit = w->findChild<QLineEdit*>();
                              auto* buttons = w->findChild<QDialogButtonBox*>();
                              QPushButton* b =
                                  buttons ? buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
                                          : nullptr;
                              if (!edit || !edit->isVisible() || !b) return QStringLiteral("no text field or button");
                              edit->selectAll();
                              QTest::keyClick(edit, Qt::Key_Delete);
                              QTest::keyClicks(edit, text);
                              QTest::mouseClick(b, Qt::LeftButton);
                              return QString();
                            }});
    return *this;
  }

  // Every queued answer has been given.
  bool done() const { return state_->answers.isEmpty(); }
  const QList<SeenPrompt>& seen() const { return state_->seen; }
  SeenPrompt seen(int i) const { return state_->seen.value(i); }
  // "kind: title / text" of every prompt that had no answer waiting, and
  // "kind: title / text: why" of every one its answer could not be given to.
  const QStringList& unexpected() const { return state_->unexpected; }

 private:
  struct Answer {
    QString kind;
    std::function<QString(QWidget*)> fill;  // empty, or why it could not answer
  };
  struct State {
    bool active = true;
    QList<Answer> answers;
    QList<SeenPrompt> seen;
    QStringList unexpected;
  };

  static QString KindOf(QWidget* w) {
    if (qobject_cast<QMessageBox*>(w)) return QStringLiteral("box");
    if (qobject_cast<QFileDialog*>(w)) return QStringLiteral("file");
    if (qobject_cast<QInputDialog*>(w)) return QStringLiteral("input");
    return QString();
  }

  static SeenPrompt Describe(QWidget* w, const QString& kind) {
    SeenPrompt s;
    s.kind = kind;
    s.title = w->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
      s.text = box->text();
      s.informative = box->informativeText();
      s.buttons = box->standardButtons();
      for (QAbstractButton* b : box->buttons()) s.buttonTexts << b->text();
      if (box->defaultButton()) s.defaultButton = box->defaultButton()->text();
      if (box->escapeButton()) s.escapeButton = box->escapeButton()->text();
    } else if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
      s.nameFilters = dialog->nameFilters();
      s.directory = dialog->directory().absolutePath();
      s.preselected = dialog->selectedFiles();
      s.fileMode = dialog->fileMode();
      s.acceptMode = dialog->acceptMode();
    } else if (auto* input = qobject_cast<QInputDialog*>(w)) {
      s.text = input->labelText();
      s.value = input->textValue();
    }
    return s;
  }

  static void Poll(const std::shared_ptr<State>& state) {
    QTimer::singleShot(10, [state] {
      if (!state->active) return;
      QWidget* w = QApplication::activeModalWidget();
      const QString kind = w && w->isVisible() ? KindOf(w) : QString();
      if (!kind.isEmpty()) {
        const SeenPrompt s = Describe(w, kind);
        const QString what = kind + QStringLiteral(": ") + s.title + QStringLiteral(" / ") + s.text;
        if (!state->answers.isEmpty() && state->answers.first().kind == kind) {
          const Answer answer = state->answers.takeFirst();
          state->seen.append(s);
          const QString failure = answer.fill(w);
          if (!failure.isEmpty()) {
            state->unexpected.append(what + QStringLiteral(": ") + failure);
            static_cast<QDialog*>(w)->reject();
          }
        } else {
          state->unexpected.append(what);
          static_cast<QDialog*>(w)->reject();
        }
      }
      Poll(state);
    });
  }

  std::shared_ptr<State> state_;
};

// ---------------------------------------------------------------------------
// Widgets.

inline QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

inline QPoint ItemCentre(QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }

// The item is scrolled into view first, as a user would: with large fonts
// on a small screen it may lie below the visible part.
inline void ClickItem(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {}) {
  if (QListWidgetItem* item = list->item(row)) list->scrollToItem(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, ItemCentre(list, row));
}

// A double click as the mouse gives it: the first press selects the item.
inline void DoubleClickItem(QListWidget* list, int row) {
  ClickItem(list, row);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, ItemCentre(list, row));
}

// Lists whose items are grouped below one item per group (the binding
// dialog's): the items below the groups, in list order, and their first
// column's texts.
inline QList<QTreeWidgetItem*> GroupedItems(const QTreeWidget* tree) {
  QList<QTreeWidgetItem*> items;
  for (int g = 0; g < tree->topLevelItemCount(); ++g)
    for (int i = 0; i < tree->topLevelItem(g)->childCount(); ++i) items << tree->topLevelItem(g)->child(i);
  return items;
}

inline QStringList Items(const QTreeWidget* tree) {
  QStringList items;
  for (const QTreeWidgetItem* item : GroupedItems(tree)) items << item->text(0);
  return items;
}

// The middle of the item's visible part; row counts the grouped items only.
inline QPoint ItemCentre(QTreeWidget* tree, QTreeWidgetItem* item) {
  tree->scrollToItem(item);
  return tree->visualItemRect(item).intersected(tree->viewport()->rect()).center();
}

inline void ClickItem(QTreeWidget* tree, int row, Qt::KeyboardModifiers modifiers = {}) {
  if (QTreeWidgetItem* item = GroupedItems(tree).value(row)) {
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers, ItemCentre(tree, item));
  }
}

inline void DoubleClickItem(QTreeWidget* tree, int row) {
  QTreeWidgetItem* item = GroupedItems(tree).value(row);
  if (!item) return;
  ClickItem(tree, row);
  QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, ItemCentre(tree, item));
}

// The tool button that shows the action on the toolbar.
inline QWidget* ToolButtonFor(QWidget* window, QAction* action) {
  for (QToolBar* bar : window->findChildren<QToolBar*>())
    if (QWidget* button = bar->widgetForAction(action)) return button;
  return nullptr;
}

// The close box of the window frame: the window system hands a spontaneous
// close event to the native window, unlike QWidget::close().
inline void PressCloseBox(QWidget* w) {
  QCloseEvent event;
  QSpontaneKeyEvent::setSpontaneous(&event);
  QApplication::instance()->notify(w->windowHandle(), &event);
}

// Drags local files over `target` and drops them there, as the window system
// delivers a drag: only to a widget that accepts drops, and a drop only
// after the enter and move events were accepted. True when the drop was
// accepted.
inline bool DropFiles(QWidget* target, const QStringList& paths) {
  if (!target->acceptDrops()) return false;
  QMimeData mime;
  QList<QUrl> urls;
  for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
  mime.setUrls(urls);
  const QPoint pos = target->rect().center();
  QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &mime, Qt::LeftButton, {});
  QApplication::sendEvent(target, &enter);
  if (!enter.isAccepted()) return false;
  QDragMoveEvent move(pos, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &mime, Qt::LeftButton, {});
  QApplication::sendEvent(target, &move);
  if (!move.isAccepted()) return false;
  QDropEvent drop(QPointF(pos), move.dropAction(), &mime, Qt::LeftButton, {});
  QApplication::sendEvent(target, &drop);
  return drop.isAccepted();
}

// ---------------------------------------------------------------------------
// Files.

inline QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

inline QString TestDataDir() { return QStringLiteral(HW_TEST_DATA); }

// The files of tests/data/golden/<name>/<part> by relative path, "@DIR@" in
// project files and logs replaced by dirText (a folder without its trailing
// "/").
inline QMap<QString, QByteArray> GoldenFiles(const QString& name, const QString& part, const QString& dirText) {
  const QString root = TestDataDir() + QStringLiteral("/golden/") + name + QLatin1Char('/') + part;
  QMap<QString, QByteArray> files;
  QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString rel = QDir(root).relativeFilePath(path);
    QByteArray bytes = ReadBytes(path);
    if (rel.endsWith(QLatin1String(".pbm")) || rel == QLatin1String("log.txt"))
      bytes.replace("@DIR@", dirText.toUtf8());
    files.insert(rel, bytes);
  }
  return files;
}

// Lays out a golden case's input in folder, which stands for "@DIR@".
inline bool CopyGoldenInput(const QString& name, const QString& folder) {
  const QMap<QString, QByteArray> files = GoldenFiles(name, QStringLiteral("input"), QDir::cleanPath(folder));
  bool ok = !files.isEmpty();
  for (auto it = files.cbegin(); it != files.cend(); ++it)
    ok = WriteBytes(folder + QLatin1Char('/') + it.key(), it.value()) && ok;
  return ok;
}

// The expected run log of a golden case run in folder: one entry per line.
inline QStringList GoldenLog(const QString& name, const QString& folder) {
  const QByteArray bytes =
      GoldenFiles(name, QStringLiteral("expected"), QDir::cleanPath(folder)).value(QStringLiteral("log.txt"));
  QStringList lines = QString::fromUtf8(hwtest::ShownPaths(bytes, QDir::cleanPath(folder))).split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // the final line feed
  return lines;
}

struct FileState {
  QByteArray bytes;
  QDateTime modified;
  bool operator==(const FileState& o) const { return bytes == o.bytes && modified == o.modified; }
};

// Every file below folder by relative path, with its bytes and mtime.
inline QMap<QString, FileState> Snapshot(const QString& folder) {
  QMap<QString, FileState> files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    files.insert(QDir(folder).relativeFilePath(path),
                 {ReadBytes(path), QFileInfo(path).fileTime(QFileDevice::FileModificationTime)});
  }
  return files;
}

// ---------------------------------------------------------------------------
// Process set-up: nothing a test does may reach the real user's folders.

inline void PrepareHermeticProcess() {
  static QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
  qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
  qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toUtf8());
  qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());  // owner-only, as Qt wants it
  QStandardPaths::setTestModeEnabled(true);
}

}  // namespace uitest

// A test main that isolates the user's folders and keeps the application
// running when a test closes its last window.
#define HW_UI_TEST_MAIN(TestClass)                  \
  int main(int argc, char** argv) {                 \
    uitest::PrepareHermeticProcess();               \
    QApplication app(argc, argv);                   \
    QApplication::setQuitOnLastWindowClosed(false); \
    TestClass tc;                                   \
    QTEST_SET_MAIN_SOURCE_PATH                      \
    return QTest::qExec(&tc, argc, argv);           \
  }
