// The built-in menu and toolbar icons and the PNG decoder behind them.

#include <QBuffer>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "core/filesystem.h"
#include "core/model.h"
#include "ui/icons.h"
#include "ui/mainwindow.h"

using hw::DecodePng;
using hw::kToolIconCount;
using hw::ToolIcon;

namespace {

// Pads the number to two digits, so icon 6 at 32 pixels is ":/icons/icon06_32.png"; the failure
// messages below name the path built here.
QString ResourcePath(int number, int size) {
  return QStringLiteral(":/icons/icon%1_%2.png").arg(number, 2, 10, QLatin1Char('0')).arg(size);
}

QByteArray ReadResource(int number, int size) {
  // ToolIcon registers the resources of the library on first use.
  ToolIcon(0);
  // A resource that is not there gives an empty array, which builtInIconDecodes reports through
  // its "is missing" check instead of handing DecodePng nothing.
  QFile file(ResourcePath(number, size));
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  return file.readAll();
}

QByteArray SaveAsPng(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // An empty result means Qt's writer failed; decodesPixelsExactly checks for that before
  // decoding.
  if (!image.save(&buffer, "PNG")) return QByteArray();
  return bytes;
}

// ---- hand-built PNG files, independent of Qt's writer ----

quint32 Crc32(const QByteArray& bytes) {
  quint32 c = 0xFFFFFFFFu;
  for (char ch : bytes) {
    c ^= static_cast<quint8>(ch);
    // 0u - (c & 1u) is all ones when the bit shifted out was 1 and zero otherwise, so the
    // polynomial is folded in only for set bits, without a branch. Each input byte takes eight
    // such steps.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  // The final inversion matches the all-ones start value, as the CRC-32 in PNG chunks requires.
  return ~c;
}

QByteArray BigEndian32(quint32 v) {
  QByteArray out(4, '\0');
  qToBigEndian(v, out.data());
  return out;
}

QByteArray Chunk(const char* type, const QByteArray& payload) {
  const QByteArray body = QByteArray(type) + payload;
  // The length counts only the payload, while the CRC covers the four type letters plus the
  // payload, so an empty IEND chunk is twelve bytes.
  return BigEndian32(static_cast<quint32>(payload.size())) + body + BigEndian32(Crc32(body));
}

// The explicit length of 8 fixes the size of the literal. The malformed inputs in refusesBadData
// start with this signature so that the decoder gets past its first check.
const QByteArray kSignature("\x89PNG\r\n\x1a\n", 8);

// An 8-bit RGBA PNG of width x height whose rows are given unfiltered
// (4 bytes per pixel, no filter byte).
QByteArray BuildRgbaPng(quint32 width, quint32 height, const QByteArray& pixels) {
  QByteArray ihdr = BigEndian32(width) + BigEndian32(height);
  ihdr += QByteArray("\x08\x06\x00\x00\x00", 5);  // depth 8, RGBA, deflate, no filter, no interlace
  QByteArray raw;
  const qsizetype rowBytes = static_cast<qsizetype>(width) * 4;
  // Rows are taken while bytes remain, so a short pixel buffer gives a shorter last row. With
  // width 0 and no pixels the condition 0 < 0 fails at once and the data holds no rows.
  for (qsizetype row = 0; row * rowBytes < pixels.size(); ++row) {
    // Filter type 0 before each row: the row bytes follow unchanged.
    raw += '\0';
    raw += pixels.mid(row * rowBytes, rowBytes);
  }
  // IDAT holds a bare zlib stream, and qCompress puts a four-byte big-endian length of the
  // uncompressed data in front of it, so only what follows is kept.
  const QByteArray zlibStream = qCompress(raw).mid(4);  // drop Qt's length prefix
  return kSignature + Chunk("IHDR", ihdr) + Chunk("IDAT", zlibStream) + Chunk("IEND", QByteArray());
}

// A valid two-pixel file: opaque orange, then half-transparent teal.
QByteArray TwoPixelPng() {
  // Width 2 and height 1 make one 8-byte row, which the loop above takes as a single row.
  return BuildRgbaPng(2, 1, QByteArray("\xFF\x80\x10\xFF" "\x00\x90\xA0\x40", 8));
}

// XOR with a nonzero mask always changes the byte, so the damaged file differs from the valid one
// in exactly one position.
QByteArray Flipped(QByteArray bytes, qsizetype at) {
  bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
  return bytes;
}

// Counts every pixel whose alpha is not zero, so half-transparent pixels count too.
int OpaqueCount(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) != 0;
  return n;
}

// The bytes of pixel (x, y) in an RGBA8888 image, in memory order.
QList<int> BytesAt(const QImage& image, int x, int y) {
  // constScanLine handles any padding at the end of each row, and 4 * x assumes a format with four
  // bytes per pixel, such as RGBA8888.
  const uchar* p = image.constScanLine(y) + 4 * x;
  return {p[0], p[1], p[2], p[3]};
}

}  // namespace

// QTest runs each slot once for every row added by the matching _data slot, which supplies the
// values read by QFETCH.
class IconsTest : public QObject {
  Q_OBJECT

 private slots:
  // ---- the twelve built-in icons ----

  void builtInIconDecodes_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("size");
    // Each icon and each size gives one row, named like "icon 06 at 32".
    for (int i = 0; i < kToolIconCount; ++i)
      for (int size : hw::kToolIconSizes)
        QTest::addRow("icon %02d at %d", i, size) << i << size;
  }

  void builtInIconDecodes() {
    QFETCH(int, number);
    QFETCH(int, size);
    const QByteArray data = ReadResource(number, size);
    QVERIFY2(!data.isEmpty(), qPrintable(ResourcePath(number, size) + " is missing"));

    // The non-empty start value shows that DecodePng clears the reason on success; the isEmpty
    // check below would fail if the value were left as it was.
    QString err = QStringLiteral("stale");
    const QImage image = DecodePng(data, &err);
    QVERIFY2(!image.isNull(), qPrintable(err));
    QVERIFY(err.isEmpty());
    QCOMPARE(image.format(), QImage::Format_RGBA8888);
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(image.size(), QSize(size, size));

    const int opaque = OpaqueCount(image);
    QVERIFY2(opaque > 0, "icon is fully transparent");
    // At least one pixel must be fully transparent, so the count stays below size * size, which is
    // 1024 for 32 pixels.
    QVERIFY2(opaque < size * size, "icon has no transparent background");
  }

  void builtInIconsAreDistinct() {
    for (int size : hw::kToolIconSizes) {
      QSet<QByteArray> seen;
      for (int i = 0; i < kToolIconCount; ++i) {
        const QImage image = DecodePng(ReadResource(i, size), nullptr);
        // The decoded pixel bytes are compared as raw data, so two resources with identical art at
        // the same size produce the same key and fail.
        const QByteArray pixels(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        QVERIFY2(!seen.contains(pixels), qPrintable(QStringLiteral("%1 repeats an earlier icon").arg(ResourcePath(i, size))));
        seen.insert(pixels);
      }
    }
  }

  // 16, 24 and 32 pixels: sharp at 1x, 1.5x and 2x.
  void toolIconHoldsEverySizeOfItsOwnArt() {
    for (int i = 0; i < kToolIconCount; ++i) {
      const QIcon icon = ToolIcon(i);
      QVERIFY2(!icon.isNull(), qPrintable(QStringLiteral("icon %1 empty").arg(i)));
      const QList<QSize> sizes = icon.availableSizes();
      // Exactly three sizes are required, so an extra size would fail as well as a missing one.
      QCOMPARE(sizes.size(), 3);
      for (int size : {16, 24, 32})
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QStringLiteral("icon %1 lacks %2 px").arg(i).arg(size)));
      for (int size : hw::kToolIconSizes) {
        // The pixmap is converted to DecodePng's format because QImage equality also compares
        // formats.
        const QImage shown = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_RGBA8888);
        const QImage file = DecodePng(ReadResource(i, size), nullptr);
        QVERIFY2(shown == file, qPrintable(QStringLiteral("icon %1 at %2 is not %3").arg(i).arg(size).arg(ResourcePath(i, size))));
      }
    }
  }

  // A 16-pixel icon on a screen scaled 1x, 1.5x or 2x shows the art drawn
  // for that many device pixels, not a scaled copy of another size.
  void toolIconPicksTheArtOfTheScale_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("pixels");
    QTest::newRow("1x") << 1.0 << 16;
    QTest::newRow("1.5x") << 1.5 << 24;
    QTest::newRow("2x") << 2.0 << 32;
  }
  void toolIconPicksTheArtOfTheScale() {
    QFETCH(double, scale);
    QFETCH(int, pixels);
    for (int i = 0; i < kToolIconCount; ++i) {
      // This overload asks for 16 logical pixels at a device pixel ratio, so 1.5 gives a 24 by 24
      // pixel result, matched against the 24-pixel art.
      const QPixmap shown = ToolIcon(i).pixmap(QSize(16, 16), scale);
      QCOMPARE(shown.size(), QSize(pixels, pixels));
      const QImage art = DecodePng(ReadResource(i, pixels), nullptr);
      QVERIFY2(shown.toImage().convertToFormat(QImage::Format_RGBA8888) == art,
               qPrintable(QStringLiteral("icon %1 at %2x is not %3").arg(i).arg(scale).arg(ResourcePath(i, pixels))));
    }
  }

  void toolIconOutsideTheRangeIsEmpty_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("negative") << -1;
    // The count is the first number past the valid range 0 to kToolIconCount - 1.
    QTest::newRow("one past the last") << kToolIconCount;
    QTest::newRow("far out") << 1000;
  }

  void toolIconOutsideTheRangeIsEmpty() {
    QFETCH(int, number);
    QVERIFY(ToolIcon(number).isNull());
  }

  // ---- the application icon ----

  void appIconHoldsEveryThemeSize() {
    const QIcon icon = hw::AppIcon();
    QVERIFY(!icon.isNull());
    for (int size : hw::kAppIconSizes) {
      QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QStringLiteral("no %1 px").arg(size)));
      QFile file(QStringLiteral(":/icons/hookwright_%1.png").arg(size));
      QVERIFY(file.open(QIODevice::ReadOnly));
      const QImage art = DecodePng(file.readAll(), nullptr);
      QCOMPARE(art.size(), QSize(size, size));
      const int opaque = OpaqueCount(art);
      // At 48 pixels this requires between 1153 and 2303 pixels with alpha above zero: mostly
      // drawn, with some transparent background.
      QVERIFY(opaque > size * size / 2 && opaque < size * size);
      const QImage shown = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_RGBA8888);
      QVERIFY2(shown == art, qPrintable(QStringLiteral("%1 px is not its own art").arg(size)));
    }
  }

  void mainWindowShowsTheAppIcon() {
    QTemporaryDir dir;
    hw::Model model;
    hw::RealFileSystem fs;
    hw::BuildCommandSets(model);
    // The settings paths point into a temporary directory, so the window never touches a real
    // Default.ini. That directory is removed when the test returns.
    hw::MainWindow window(model, fs, hw::AppPaths{dir.filePath(QStringLiteral("Default.ini")),
                                                  dir.filePath(QStringLiteral("UserList.INI"))});
    const QIcon shown = window.windowIcon();
    for (int size : {16, 48, 256})
      QCOMPARE(shown.pixmap(QSize(size, size)).toImage(), hw::AppIcon().pixmap(QSize(size, size)).toImage());
  }

  // ---- decoding: exact pixels whatever the file's colour type ----

  void decodesPixelsExactly_data() {
    QTest::addColumn<int>("storedAs");
    QTest::addColumn<QList<QRgb>>("colours");

    // Straight (non-premultiplied) colours; the half-transparent ones catch
    // premultiplication, the pure primaries catch swapped channels.
    const QList<QRgb> colourful = {qRgba(255, 0, 0, 255),   qRgba(0, 255, 0, 255),  qRgba(0, 0, 255, 255),
                                   qRgba(200, 100, 50, 255), qRgba(10, 20, 30, 128), qRgba(250, 60, 5, 77),
                                   qRgba(0, 0, 0, 0)};
    const QList<QRgb> greys = {qRgba(0, 0, 0, 255), qRgba(17, 17, 17, 255), qRgba(128, 128, 128, 255),
                               qRgba(255, 255, 255, 255)};
    // Formats are passed as int for the data column and cast back before conversion; each row
    // keeps Qt's writer choosing a different PNG layout.
    QTest::newRow("8-bit RGBA") << int(QImage::Format_ARGB32) << colourful;
    QTest::newRow("palette with transparency") << int(QImage::Format_Indexed8) << colourful;
    QTest::newRow("16-bit RGBA") << int(QImage::Format_RGBA64) << colourful;
    QTest::newRow("8-bit grey") << int(QImage::Format_Grayscale8) << greys;
  }

  void decodesPixelsExactly() {
    QFETCH(int, storedAs);
    QFETCH(QList<QRgb>, colours);

    // Two rows: the colours, then the same colours in reverse order, so a
    // wrong row stride shows up as well.
    const int width = int(colours.size());
    QImage source(width, 2, QImage::Format_ARGB32);
    for (int x = 0; x < width; ++x) {
      source.setPixel(x, 0, colours[x]);
      source.setPixel(x, 1, colours[width - 1 - x]);
    }
    const auto format = static_cast<QImage::Format>(storedAs);
    // Conversion to Indexed8 is given the test colours as its palette, so each pixel maps to its
    // own entry, including the transparent one.
    const QImage stored = format == QImage::Format_Indexed8
                              ? source.convertToFormat(format, QList<QRgb>(colours.begin(), colours.end()))
                              : source.convertToFormat(format);
    const QByteArray png = SaveAsPng(stored);
    QVERIFY(!png.isEmpty());

    QString err;
    const QImage image = DecodePng(png, &err);
    QVERIFY2(!image.isNull(), qPrintable(err));
    QCOMPARE(image.format(), QImage::Format_RGBA8888);
    QCOMPARE(image.size(), QSize(width, 2));
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < width; ++x) {
        // Row 1 holds the colours reversed, so x reads from the far end there.
        const QRgb want = colours[y == 0 ? x : width - 1 - x];
        // RGBA8888 keeps R, G, B, A in memory order on any machine, so the raw bytes compare
        // directly with the straight channel values.
        QCOMPARE(BytesAt(image, x, y), (QList<int>{qRed(want), qGreen(want), qBlue(want), qAlpha(want)}));
      }
    }
  }

  void decodesHandBuiltFile() {
    QString err;
    const QImage image = DecodePng(TwoPixelPng(), &err);
    QVERIFY2(!image.isNull(), qPrintable(err));
    QCOMPARE(image.size(), QSize(2, 1));
    QCOMPARE(BytesAt(image, 0, 0), (QList<int>{0xFF, 0x80, 0x10, 0xFF}));
    QCOMPARE(BytesAt(image, 1, 0), (QList<int>{0x00, 0x90, 0xA0, 0x40}));
  }

  // ---- decoding: bad input is refused, never a crash ----

  void refusesBadData_data() {
    QTest::addColumn<QByteArray>("data");
    const QByteArray icon = ReadResource(6, 32);
    const QByteArray built = TwoPixelPng();
    // offsets inside the hand-built file: 8 signature, IHDR chunk 8..32, IDAT data from 41
    const qsizetype ihdrCrc = 8 + 8 + 13;
    const qsizetype idatData = 33 + 8;

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("signature only") << icon.left(8);
    QTest::newRow("cut inside the header") << icon.left(20);
    // Cutting a real icon at different points checks that each truncation is refused rather than
    // read past the end.
    QTest::newRow("cut inside the image data") << icon.left(icon.size() / 2);
    QTest::newRow("last chunk and a half missing") << icon.left(icon.size() - 20);
    QTest::newRow("plain text") << QByteArray("this is not a picture at all, just words");
    QTest::newRow("JPEG start") << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00", 16);
    QTest::newRow("signature then noise") << kSignature + QByteArray(64, '\xAB');
    QTest::newRow("damaged header checksum") << Flipped(built, ihdrCrc);
    QTest::newRow("damaged image data") << Flipped(built, idatData + 3);
    QTest::newRow("zero width") << BuildRgbaPng(0, 1, QByteArray());
    // The header claims 100000 by 100000 RGBA pixels, about 40 gigabytes, while only one filter
    // byte and 16 data bytes follow.
    QTest::newRow("absurd size") << BuildRgbaPng(100000, 100000, QByteArray(16, '\0'));
  }

  void refusesBadData() {
    QFETCH(QByteArray, data);
    QString err;
    const QImage image = DecodePng(data, &err);
    QVERIFY(image.isNull());
    // Whitespace alone does not count as a reason.
    QVERIFY2(!err.trimmed().isEmpty(), "no reason given");
    // Without a place for the reason it must fail just as quietly.
    QVERIFY(DecodePng(data, nullptr).isNull());
  }
};

// QTEST_MAIN creates the application object that QIcon, QPixmap and MainWindow need before any
// slot runs.
QTEST_MAIN(IconsTest)
#include "icons_test.moc"
