#pragma once
// The common-file list: a list view that accepts files dropped onto it.

#include <QListWidget>

namespace hw {

class FileListWidget : public QListWidget {
  Q_OBJECT
 public:
  explicit FileListWidget(QWidget* parent = nullptr);

 Q_SIGNALS:
  void filesDropped(const QStringList& paths);

 protected:
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
};

}  // namespace hw
