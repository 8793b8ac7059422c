#pragma once
// One window of a form as its picture: hovering an object tells its
// constant, kind, text and handler; clicking a panel's tab brings that tab
// forward; double-clicking an object asks for its handler.

#include <QHash>
#include <QStringList>
#include <QWidget>

#include "draw/formpicture.h"
#include "interpreter/formlayout.h"

namespace hw {

class FormPictureWidget : public QWidget {
  Q_OBJECT
 public:
  explicit FormPictureWidget(WindowLayout window, QWidget* parent = nullptr);

  const WindowLayout& window() const { return window_; }
  const FormPicture& picture() const { return picture_; }
  // The tab a panel shows.
  int panelTab(const QString& panel) const { return options_.panelTabs.value(panel, 0); }
  void setPanelTab(const QString& panel, int tab);
  // The object under a point of the widget.
  const PictureObject* ObjectAt(QPoint point) const;
  // What hovering the object shows.
  QString ToolTipOf(const PictureObject& object) const;

  QSize sizeHint() const override { return picture_.image.size(); }

 Q_SIGNALS:
  void objectActivated(const hw::PictureObject& object);

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  void Redraw();

  WindowLayout window_;
  PictureOptions options_;
  FormPicture picture_;
  QHash<QString, QStringList> procedures_;  // upper-case object name -> its handlers
};

}  // namespace hw
