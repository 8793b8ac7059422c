#pragma once
// The common-file list: a list view that accepts files dropped onto it and,
// while it is empty, shows a hint of what to do.

#include <QListWidget>

namespace hw {

class FileListWidget : public QListWidget {
  Q_OBJECT
 public:
  explicit FileListWidget(QWidget* parent = nullptr);

  // The hint shown in the empty list.
  void setPlaceholderText(const QString& text);
  QString placeholderText() const { return placeholder_; }

 Q_SIGNALS:
  void filesDropped(const QStringList& paths);

 protected:
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  QString placeholder_;
};

}  // namespace hw
