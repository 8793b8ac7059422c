/*
 * A modal dialog in which the user pairs old names, gone from the forms, with the new names they
 * became, kind by kind. It has three trees (old names, new names, and pairs to bind), each name
 * being in exactly one place. Bind moves a selected old and new name into the pair list, and
 * Release puts a pair's names back. The constructor fills the lists from the questions and moves
 * each suggested pair whose two names are both listed straight into the pair list. The user's
 * choice is sent once through the decided signal: 0 to go on, 2 to cancel. After that every
 * control is disabled. Closing, done, accept and reject do nothing until the owner closes the
 * dialog programmatically after the decision. An optional picture panel shows the selected names,
 * and the dialog's size is kept in an INI settings file.
 */
#include "ui/bindingdialog.h"

#include <algorithm>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/bindingpictures.h"
#include "ui/kindnames.h"
#include "ui/nametree.h"
#include "ui/screenfit.h"

namespace hw {

namespace {

// Together these form the settings key "BindingDialog/Size".
constexpr char kSizeGroup[] = "BindingDialog";
constexpr char kSizeKey[] = "Size";
// Used when no size was saved, and still bounded to the screen's available area.
const QSize kDefaultSize(960, 560);

QPushButton* MakeButton(QWidget* parent, const QString& text) {
  auto* button = new QPushButton(text, parent);
  // Enter is the dialog's own key (it binds); no button is pressed by it
  // behind the user's back.
  button->setAutoDefault(false);
  return button;
}

// A list with its caption above it.
QWidget* Captioned(const QString& caption, QTreeWidget* tree) {
  // Margins are zero so the caption lines up with the tree. The buddy makes the caption's mnemonic
  // letter move focus to the tree.
  auto* box = new QWidget;
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(caption, box);
  label->setBuddy(tree);
  layout->addWidget(label);
  layout->addWidget(tree);
  return box;
}

// The description of a name as the run gave it; a bare name when the run
// gave none.
BindingName Find(const QList<BindingQuestion>& questions, int kind, const QString& name, bool old) {
  // The first name of a matching kind wins. The old flag chooses between the question's old and
  // new names, so the same text can be described differently on each side.
  for (const BindingQuestion& q : questions) {
    if (q.kind != kind) continue;
    for (const BindingName& n : old ? q.oldNames : q.newNames)
      if (n.name == name) return n;
  }
  return BindingName{name, QString(), QString()};
}

}  // namespace

BindingDialog::BindingDialog(const QList<BindingQuestion>& questions, QWidget* parent, const QString& settingsFile)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint),
      questions_(questions),
      settingsFile_(settingsFile) {
  // True only for a non-empty list whose every question is of the window kind; an empty list gets
  // the general intro.
  bool onlyWindows = !questions.isEmpty();
  for (const BindingQuestion& q : questions) onlyWindows = onlyWindows && q.kind == KindWindow;
  // One title for every kind: the groups of the lists name the kinds.
  setWindowTitle(tr("Bind Renamed Names"));
  setSizeGripEnabled(true);
  setWindowModality(Qt::WindowModal);

  auto* intro = new QLabel(onlyWindows ? tr("These windows are gone from the forms. Bind each to the window it "
                                            "became: its menus, toolbars and gadgets follow it, and their names "
                                            "come next if any are still missing.")
                                       : tr("These names are gone from the forms. Bind each to the name it became, "
                                            "so your code follows it."),
                           this);
  intro->setWordWrap(true);

  oldList_ = MakeNameTree(this, {tr("Name"), tr("Window"), tr("Looks like")});
  newList_ = MakeNameTree(this, {tr("Name"), tr("Window"), tr("Looks like")});
  todoList_ = MakeNameTree(this, {tr("Old name"), tr("New name"), tr("Window")});
  for (const BindingQuestion& q : questions) {
    for (const BindingName& n : q.oldNames) AddName(oldList_, q.kind, n);
    for (const BindingName& n : q.newNames) AddName(newList_, q.kind, n);
    KindGroup(todoList_, q.kind);
  }
  // A suggestion is applied only when both names are still listed items of the question's kind.
  // Both items are then deleted, so each name shows in one place only. A suggested rename whose
  // old name is not among oldNames is skipped.
  for (const BindingQuestion& q : questions)
    for (const Rename& r : q.suggested) {
      QTreeWidgetItem* oldItem = nullptr;
      QTreeWidgetItem* newItem = nullptr;
      for (QTreeWidgetItem* item : NameItems(oldList_))
        if (!oldItem && item->data(0, KindRole).toInt() == q.kind && item->text(0) == r.OldName) oldItem = item;
      for (QTreeWidgetItem* item : NameItems(newList_))
        if (!newItem && item->data(0, KindRole).toInt() == q.kind && item->text(0) == r.NewName) newItem = item;
      if (!oldItem || !newItem) continue;  // not a pair of these lists
      addPair(q.kind, r.OldName, r.NewName, true);
      delete oldItem;
      delete newItem;
    }
  // Groups are refreshed once all items are in, and the event filter gives each tree the arrow-key
  // handling of eventFilter.
  for (QTreeWidget* tree : {oldList_, newList_, todoList_}) {
    RefreshGroups(tree);
    tree->installEventFilter(this);
  }

  auto* names = new QSplitter(Qt::Horizontal, this);
  names->addWidget(Captioned(tr("&Old names (gone from the forms)"), oldList_));
  names->addWidget(Captioned(tr("&New names"), newList_));
  names->setChildrenCollapsible(false);
  // Kept so SetPictures can insert its panel right below the lists.
  auto* lists = lists_ = new QSplitter(Qt::Vertical, this);
  lists->addWidget(names);
  lists->addWidget(Captioned(tr("&Pairs to bind"), todoList_));
  lists->setChildrenCollapsible(false);
  lists->setStretchFactor(0, 3);
  lists->setStretchFactor(1, 2);

  bindButton_ = MakeButton(this, tr("&Bind"));
  releaseButton_ = MakeButton(this, tr("&Release"));
  continueButton_ = MakeButton(this, tr("&Continue"));
  cancelButton_ = MakeButton(this, tr("Cancel"));
  bindButton_->setToolTip(tr("Binds the selected old and new name (Enter)"));
  releaseButton_->setToolTip(tr("Releases the selected pair (Delete)"));
  continueButton_->setToolTip(tr("Goes on with the pairs bound (Ctrl+Enter)"));
  cancelButton_->setToolTip(tr("Stops the run; nothing is written (Esc)"));
  message_ = new QLabel(this);
  message_->setWordWrap(true);
  auto* hint = new QLabel(tr("Suggested pairs are in italics; Release undoes one."), this);
  // At this point the pair list holds only suggested pairs, so the hint shows only when there is
  // at least one.
  hint->setVisible(!NameItems(todoList_).isEmpty());

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(bindButton_);
  buttons->addWidget(releaseButton_);
  buttons->addWidget(message_, 1);
  buttons->addWidget(continueButton_);
  buttons->addWidget(cancelButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addWidget(lists, 1);
  layout->addWidget(hint);
  layout->addLayout(buttons);

  connect(bindButton_, &QPushButton::clicked, this, &BindingDialog::bind);
  connect(releaseButton_, &QPushButton::clicked, this, &BindingDialog::release);
  connect(continueButton_, &QPushButton::clicked, this, &BindingDialog::continueClicked);
  connect(cancelButton_, &QPushButton::clicked, this, [this] { decide(2); });
  connect(oldList_, &QTreeWidget::itemDoubleClicked, this, &BindingDialog::bind);
  connect(newList_, &QTreeWidget::itemDoubleClicked, this, &BindingDialog::bind);
  connect(todoList_, &QTreeWidget::itemDoubleClicked, this, &BindingDialog::release);
  // Return and Enter (keypad) both bind, and their Ctrl variants both continue.
  for (QKeySequence key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
    connect(new QShortcut(key, this), &QShortcut::activated, this, &BindingDialog::enterPressed);
  for (QKeySequence key : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
    connect(new QShortcut(key, this), &QShortcut::activated, this, &BindingDialog::continueClicked);
  connect(new QShortcut(QKeySequence(Qt::Key_Delete), this), &QShortcut::activated, this, &BindingDialog::release);

  // The size the user last gave it, within the screen; centred on the
  // screen rather than over the main window. Moving it here also keeps
  // QDialog from re-centring it over its parent when shown.
  QSize size = kDefaultSize;
  // Without a settings file, the default size is used and nothing is saved later.
  if (!settingsFile_.isEmpty()) {
    QSettings settings(settingsFile_, QSettings::IniFormat);
    const QSize saved = settings.value(QStringLiteral("%1/%2").arg(QLatin1String(kSizeGroup), QLatin1String(kSizeKey)))
                            .toSize();
    if (saved.isValid()) size = saved;
  }
  const QRect area = AvailableArea(this);
  // The size is cut down to the screen, then grown to the layout's minimum, and the dialog is
  // centred on the available area.
  if (area.isValid()) size = size.boundedTo(area.size());
  resize(size.expandedTo(minimumSizeHint()));
  if (area.isValid()) move(area.center() - QPoint(width() / 2, height() / 2));
  FitToScreen(this);
}

// Only the first call has any effect. The panel goes below the lists, and each list's current item
// drives one side of it.
void BindingDialog::SetPictures(const FormLayout& before, const FormLayout& now) {
  if (pictures_) return;
  pictures_ = new BindingPictures(before, now, this);
  auto* box = qobject_cast<QVBoxLayout*>(layout());
  box->insertWidget(box->indexOf(lists_) + 1, pictures_);
  FitToScreen(this);  // the pictures may ask for room the screen does not have
  auto show = [this](QTreeWidgetItem* item, bool old) {
    const bool name = item && item->parent();  // a group item names no object
    const QString text = name ? item->text(0) : QString();
    const QString window = name ? item->text(1) : QString();
    const int kind = name ? item->data(0, KindRole).toInt() : 0;
    if (old) pictures_->ShowOld(text, window, kind);
    else pictures_->ShowNew(text, window, kind);
  };
  connect(oldList_, &QTreeWidget::currentItemChanged, this, [show](QTreeWidgetItem* item) { show(item, true); });
  connect(newList_, &QTreeWidget::currentItemChanged, this, [show](QTreeWidgetItem* item) { show(item, false); });
  // A pair shows both of its names.
  connect(todoList_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (!item || !item->parent()) return;
    const int kind = item->data(0, KindRole).toInt();
    // The window comes from the question's description of the name; a name no question describes
    // gives an empty window.
    const BindingName oldName = Find(questions_, kind, item->text(0), true);
    const BindingName newName = Find(questions_, kind, item->text(1), false);
    pictures_->ShowOld(item->text(0), oldName.window, kind);
    pictures_->ShowNew(item->text(1), newName.window, kind);
  });
}

// Each pair keeps whether it was suggested. A suggested pair is italic in every column and its
// tooltip begins with why it was suggested.
void BindingDialog::addPair(int kind, const QString& oldName, const QString& newName, bool suggested) {
  QTreeWidgetItem* item =
      AddPairItem(todoList_, kind, Find(questions_, kind, oldName, true), Find(questions_, kind, newName, false));
  item->setData(0, SuggestedRole, suggested);
  if (!suggested) return;
  for (int c = 0; c < item->columnCount(); ++c) {
    QFont font = item->font(c);
    font.setItalic(true);
    item->setFont(c, font);
    item->setToolTip(c, tr("Suggested: same kind and window, and nothing else fits as well") + QLatin1Char('\n') +
                            item->toolTip(c));
  }
}

// The pairs in the order the pair list holds them, with the kind read from column 0's KindRole.
QList<Rename> BindingDialog::pairs() const {
  QList<Rename> out;
  for (const QTreeWidgetItem* item : NameItems(todoList_))
    out.append(Rename{item->text(0), item->text(1), item->data(0, KindRole).toInt()});
  return out;
}

// One "old > new" line per pair: a pair from Ok to OkButton gives "Ok > OkButton".
QStringList BindingDialog::todoEntries() const {
  QStringList entries;
  for (const Rename& r : pairs()) entries << r.OldName + QStringLiteral(" > ") + r.NewName;
  return entries;
}

// Binding needs one selected name in each list, of the same kind. On success both items leave
// their lists and every selection is cleared.
void BindingDialog::bind() {
  if (decided_) return;
  QTreeWidgetItem* oldItem = SelectedName(oldList_);
  QTreeWidgetItem* newItem = SelectedName(newList_);
  if (!oldItem || !newItem) {
    message_->setText(tr("Select an old name and a new name to bind."));
    return;
  }
  const int kind = oldItem->data(0, KindRole).toInt();
  if (newItem->data(0, KindRole).toInt() != kind) {
    message_->setText(tr("A %1 can only be bound to a %1.").arg(KindName(kind)));
    return;
  }
  message_->clear();
  // A pair that is already bound is left alone without a message.
  for (const Rename& r : pairs())
    if (r.Kind == kind && r.OldName == oldItem->text(0) && r.NewName == newItem->text(0)) return;
  addPair(kind, oldItem->text(0), newItem->text(0), false);
  delete oldItem;
  delete newItem;
  StartOver();
}

void BindingDialog::StartOver() {
  for (QTreeWidget* tree : {oldList_, newList_, todoList_}) {
    tree->clearSelection();
    // The next arrow key starts at the top of the list.
    tree->setCurrentItem(nullptr);
    RefreshGroups(tree);
  }
}

// The pair's names go back to their lists with the descriptions the run gave them, not the text
// the pair item shows.
void BindingDialog::release() {
  if (decided_) return;
  QTreeWidgetItem* item = SelectedName(todoList_);
  if (!item) {
    message_->setText(tr("Select a pair to release."));
    return;
  }
  message_->clear();
  const int kind = item->data(0, KindRole).toInt();
  AddName(oldList_, kind, Find(questions_, kind, item->text(0), true));
  AddName(newList_, kind, Find(questions_, kind, item->text(1), false));
  delete item;
  StartOver();
}

void BindingDialog::enterPressed() {
  // On a button Enter presses that button, as everywhere else.
  if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
    if (button->isEnabled()) button->click();
    return;
  }
  bind();
}

bool BindingDialog::eventFilter(QObject* watched, QEvent* event) {
  // Up and Down move the selection from name to name, over the kind
  // groups. The first press in a list without a selection selects the item
  // it stands on (the first name when none) rather than moving past it.
  auto* tree = qobject_cast<QTreeWidget*>(watched);
  if (tree && event->type() == QEvent::KeyPress && !decided_) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && key->modifiers() == Qt::NoModifier) {
      QList<QTreeWidgetItem*> items = NameItems(tree);
      // Names whose group is hidden are skipped, so the arrows never land on an invisible item.
      items.removeIf([](const QTreeWidgetItem* item) { return item->parent()->isHidden(); });
      // The key is consumed even when there is nothing to select.
      if (items.isEmpty()) return true;
      QTreeWidgetItem* selected = SelectedName(tree);
      QTreeWidgetItem* target = nullptr;
      if (!selected) {
        // The current item is kept only if it is a visible name; otherwise the first name is used.
        target = items.contains(tree->currentItem()) ? tree->currentItem() : items.first();
      } else {
        // The move stops at either end: with three names and the last one selected, Down gives
        // index 3, clamped to 2.
        const qsizetype at = items.indexOf(selected) + (key->key() == Qt::Key_Down ? 1 : -1);
        target = items.value(std::clamp<qsizetype>(at, 0, items.size() - 1));
      }
      tree->setCurrentItem(target);
      target->setSelected(true);
      tree->scrollToItem(target);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// asking_ keeps a second Continue from opening another question while one is open. With no unbound
// old name, the run goes on at once.
void BindingDialog::continueClicked() {
  if (decided_ || asking_) return;
  const int unbound = int(NameItems(oldList_).size());
  if (unbound == 0) {
    decide(0);
    return;
  }
  // On the heap: should the owner delete this dialog while the question is
  // open, the box goes with it instead of being destroyed twice.
  QPointer<BindingDialog> self(this);
  auto* box = new QMessageBox(QMessageBox::Question, tr("Unbound Names"),
                              tr("%n old names stay unbound: their handlers stay in the event files and are noted "
                                 "in the log. Continue?",
                                 nullptr, unbound),
                              QMessageBox::Yes | QMessageBox::No, this);
  box->button(QMessageBox::Yes)->setText(tr("&Leave Unbound"));
  box->button(QMessageBox::No)->setText(tr("&Go Back"));
  box->setDefaultButton(QMessageBox::No);
  box->setEscapeButton(QMessageBox::No);
  asking_ = true;
  const int answer = box->exec();
  // If the dialog was deleted while the question was open, the box went with it, and no member may
  // be touched.
  if (!self) return;
  delete box;
  asking_ = false;
  if (answer == QMessageBox::Yes) decide(0);
  // Go Back: stay open for more binding.
}

// Only the first call counts. It saves the size, disables every list and button, and emits the
// result. It does not close the window; the owner does.
void BindingDialog::decide(int result) {
  if (decided_) return;
  decided_ = true;
  rememberSize();
  for (QWidget* w : std::initializer_list<QWidget*>{oldList_, newList_, todoList_, bindButton_, releaseButton_,
                                                    continueButton_, cancelButton_})
    w->setEnabled(false);
  Q_EMIT decided(result);
}

// sync writes the size to the file at once.
void BindingDialog::rememberSize() const {
  if (settingsFile_.isEmpty()) return;
  QSettings settings(settingsFile_, QSettings::IniFormat);
  settings.setValue(QStringLiteral("%1/%2").arg(QLatin1String(kSizeGroup), QLatin1String(kSizeKey)), size());
  settings.sync();
}

void BindingDialog::closeEvent(QCloseEvent* event) {
  // After the decision the owner closes the window programmatically; the
  // close box (a spontaneous event) keeps doing nothing.
  if (closeAllowed_ || (decided_ && !event->spontaneous())) {
    closeAllowed_ = true;
    QDialog::closeEvent(event);
    return;
  }
  // Before the decision, the close box counts as Cancel, unless the Unbound Names question is
  // open, in which case it is ignored.
  event->ignore();
  if (!asking_) decide(2);
}

// done and accept do nothing until a close after the decision has set closeAllowed_.
void BindingDialog::done(int r) {
  if (closeAllowed_) QDialog::done(r);
}

void BindingDialog::accept() {
  if (closeAllowed_) QDialog::accept();
}

void BindingDialog::reject() {
  // Escape ends up here: before the decision it cancels the run.
  if (closeAllowed_) {
    QDialog::reject();
    return;
  }
  if (!asking_) decide(2);
}

}  // namespace hw
