/*
 * Draws the two sides of the binding dialog's pictures, each from its own FormLayout. ShowOld and
 * ShowNew both go through Show, which clears the side, finds the window of the listed name,
 * outlines the name's object on it and keeps the drawn image at full size. When there is no name
 * or no matching window, the side shows a text instead. Fit scales each kept image into its label
 * and runs again on every resize, so the pictures follow the widget's size.
 */
#include "ui/bindingpictures.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

#include "core/model.h"
#include "draw/formpicture.h"

namespace hw {
namespace {

QLabel* PictureLabel() {
  auto* label = new QLabel;
  label->setAlignment(Qt::AlignCenter);
  // The picture follows the label's size, never the other way round.
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  // The Ignored policies let the layout give the label any size, so this minimum keeps each side
  // at least 200 by 150 pixels.
  label->setMinimumSize(200, 150);
  label->setFrameShape(QFrame::StyledPanel);
  label->setWordWrap(true);
  return label;
}

// The object a listed name means in its window: the name without its "#"
// and, for anything but a window, without the window's prefix.
QString ObjectName(const QString& name, const QString& window, int kind) {
  // For example, "#Main_Ok" with window "Main" and a non-window kind gives "Ok", while KindWindow
  // gives "Main_Ok". The prefix matches regardless of case, and an empty window strips nothing.
  QString bare = name.startsWith(QLatin1Char('#')) ? name.mid(1) : name;
  if (kind == KindWindow) return bare;
  const QString prefix = window + QLatin1Char('_');
  if (!window.isEmpty() && bare.startsWith(prefix, Qt::CaseInsensitive)) bare = bare.mid(prefix.size());
  return bare;
}

}  // namespace

BindingPictures::BindingPictures(FormLayout before, FormLayout now, QWidget* parent)
    : QWidget(parent), before_(std::move(before)), now_(std::move(now)) {
  oldPicture_ = PictureLabel();
  newPicture_ = PictureLabel();
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(new QLabel(tr("As it was")), 0, 0);
  grid->addWidget(new QLabel(tr("As it is")), 0, 1);
  grid->addWidget(oldPicture_, 1, 0);
  grid->addWidget(newPicture_, 1, 1);
  // Both sides start with an empty name, which shows the hint text in place of a picture.
  ShowOld(QString(), QString(), 0);
  ShowNew(QString(), QString(), 0);
}

void BindingPictures::ShowOld(const QString& name, const QString& window, int kind) {
  Show(before_, name, window, kind, oldPicture_, &oldImage_, &oldShown_);
}

void BindingPictures::ShowNew(const QString& name, const QString& window, int kind) {
  Show(now_, name, window, kind, newPicture_, &newImage_, &newShown_);
}

void BindingPictures::Show(const FormLayout& layout, const QString& name, const QString& window, int kind,
                           QLabel* picture, QImage* image, QString* shown) {
  // The side's image, pixmap and shown object are wiped first, so a failed lookup below never
  // leaves the previous picture visible.
  shown->clear();
  *image = QImage();
  picture->setPixmap(QPixmap());
  if (name.isEmpty()) {
    picture->setText(tr("Select a name to see where it sits."));
    return;
  }
  // A window is looked up by its own name without "#"; any other kind is looked up by the window
  // passed with it.
  const QString windowName = kind == KindWindow ? ObjectName(name, QString(), kind) : window;
  const WindowLayout* found = nullptr;
  // The loop does not stop at a match, so the last window whose name matches regardless of case
  // wins.
  for (const WindowLayout& w : layout.windows)
    if (w.name.compare(windowName, Qt::CaseInsensitive) == 0) found = &w;
  if (!found) {
    // An empty window list means that side has no forms at all, which is told apart from a name
    // whose window is simply absent.
    picture->setText(layout.windows.isEmpty() ? tr("No form of that run is kept, so its windows cannot be shown.")
                                              : tr("The window of %1 is not in the forms.").arg(name));
    return;
  }
  PictureOptions options;
  options.marks.append(PictureMark{ObjectName(name, window, kind), PictureMark::Outline, QString(), LayoutRect()});
  *image = DrawWindow(*found, options).image;
  picture->setText(QString());
  picture->setToolTip(found->file);
  *shown = found->name + QLatin1Char('/') + options.marks.first().object;
  Fit();
}

void BindingPictures::Fit() {
  // Images are only scaled down. For example, an 800×600 image in a 404×304 contents rect fits
  // into 400×300 keeping its aspect ratio, while a smaller image keeps its own size. A side
  // without an image keeps its text.
  for (auto [label, image] : {std::pair{oldPicture_, &oldImage_}, std::pair{newPicture_, &newImage_}}) {
    if (image->isNull()) continue;
    const QSize room = label->contentsRect().size() - QSize(4, 4);
    QImage fitted = *image;
    if (room.isValid() && (image->width() > room.width() || image->height() > room.height()))
      fitted = image->scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    label->setPixmap(QPixmap::fromImage(fitted));
  }
}

void BindingPictures::resizeEvent(QResizeEvent* event) {
  // Each resize refits from the full-size images, so a picture can grow back after the label
  // shrank, not only shrink.
  QWidget::resizeEvent(event);
  Fit();
}

}  // namespace hw
