#pragma once
// Shared by the binding dialog's tests: questions made from name lists, the
// dialog opened and active, and keys sent as the keyboard sends them.

#include <QApplication>
#include <QTest>
#include <memory>

#include "ui/bindingdialog.h"
#include "uitestsupport.h"

namespace bindingtest {

// A question whose names have no window and no look.
inline hw::BindingQuestion Question(int kind, const QStringList& olds, const QStringList& news,
                                    const QList<hw::Rename>& suggested = {}) {
  hw::BindingQuestion q;
  q.kind = kind;
  for (const QString& n : olds) q.oldNames.append(hw::BindingName{n, QString(), QString()});
  for (const QString& n : news) q.newNames.append(hw::BindingName{n, QString(), QString()});
  q.suggested = suggested;
  return q;
}

// Shown, exposed and active, so that its keys reach it; null when it never
// became active.
inline std::unique_ptr<hw::BindingDialog> Open(const QList<hw::BindingQuestion>& questions,
                                               const QString& settings = QString()) {
  auto dialog = std::make_unique<hw::BindingDialog>(questions, nullptr, settings);
  dialog->show();
  uitest::Activate(*dialog);
  if (!QTest::qWaitForWindowActive(dialog.get())) return nullptr;
  return dialog;
}
inline std::unique_ptr<hw::BindingDialog> Open(const QStringList& olds, const QStringList& news, int kind = 6) {
  return Open({Question(kind, olds, news)});
}

// Sends a key to whatever has the keyboard focus, as the keyboard does.
inline void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
  QWidget* focus = QApplication::focusWidget();
  QVERIFY2(focus, "nothing has the focus");
  QTest::keyClick(focus, Qt::Key(key), modifiers);
}

}  // namespace bindingtest
