#include "ui/icons.h"

#include <png.h>

#include <QFile>
#include <QPixmap>
#include <QtGlobal>
#include <array>
#include <cstring>

// The resources live in this static library; make sure the linker keeps
// them and they are registered before the first lookup. Must be called
// outside any namespace.
static void RegisterIconResources() { Q_INIT_RESOURCE(icons); }

namespace hw {
namespace {

// Larger images are refused rather than allocated: nothing we decode comes
// near this, so a header claiming more is damaged or hostile.
constexpr png_uint_32 kMaxSide = 8192;

QString Reason(const png_image& image, const char* fallback) {
  return QString::fromLatin1(image.message[0] != '\0' ? image.message : fallback);
}

}  // namespace

QImage DecodePng(const QByteArray& data, QString* err) {
  auto fail = [err](const QString& why) {
    if (err) *err = why;
    return QImage();
  };
  if (data.isEmpty()) return fail(QStringLiteral("no PNG data"));

  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data.constData(), static_cast<size_t>(data.size()))) {
    const QString why = Reason(image, "not a readable PNG");
    png_image_free(&image);
    return fail(why);
  }
  if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
    png_image_free(&image);
    return fail(QStringLiteral("PNG size %1 x %2 out of range").arg(image.width).arg(image.height));
  }

  image.format = PNG_FORMAT_RGBA;
  // A 16-bit file without colour-space chunks is almost always sRGB in
  // practice; without this flag libpng would take it as linear light.
  image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  QImage out(static_cast<int>(image.width), static_cast<int>(image.height), QImage::Format_RGBA8888);
  if (out.isNull()) {
    png_image_free(&image);
    return fail(QStringLiteral("out of memory for a %1 x %2 image").arg(image.width).arg(image.height));
  }
  // For 8-bit formats libpng counts the row stride in bytes, as QImage does.
  const auto stride = static_cast<png_int_32>(out.bytesPerLine());
  if (!png_image_finish_read(&image, nullptr, out.bits(), stride, nullptr)) {
    const QString why = Reason(image, "PNG data damaged");
    png_image_free(&image);
    return fail(why);
  }
  png_image_free(&image);  // already released by a successful finish; harmless
  if (err) err->clear();
  return out;
}

namespace {

// Adds the PNG resource at path to icon; a missing or damaged resource is
// reported and left out.
void AddIconResource(QIcon& icon, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    qWarning("icon resource %s missing", qPrintable(path));
    return;
  }
  QString err;
  const QImage image = DecodePng(file.readAll(), &err);
  if (image.isNull()) {
    qWarning("icon resource %s unreadable: %s", qPrintable(path), qPrintable(err));
    return;
  }
  icon.addPixmap(QPixmap::fromImage(image));
}

}  // namespace

QIcon ToolIcon(int number) {
  if (number < 0 || number >= kToolIconCount) return QIcon();

  static const std::array<QIcon, kToolIconCount> icons = [] {
    RegisterIconResources();
    std::array<QIcon, kToolIconCount> all;
    for (int i = 0; i < kToolIconCount; ++i)
      for (int size : kToolIconSizes)
        AddIconResource(all[i], QStringLiteral(":/icons/icon%1_%2.png").arg(i, 2, 10, QLatin1Char('0')).arg(size));
    return all;
  }();
  return icons[number];
}

QIcon AppIcon() {
  static const QIcon icon = [] {
    RegisterIconResources();
    QIcon all;
    for (int size : kAppIconSizes) AddIconResource(all, QStringLiteral(":/icons/hookwright_%1.png").arg(size));
    return all;
  }();
  return icon;
}

}  // namespace hw
