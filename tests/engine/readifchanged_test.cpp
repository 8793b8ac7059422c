// Reading a file only when it differs from the bytes a run plans for it:
// the block-wise compare of the real file system must answer exactly as
// reading the whole file and comparing does, for every kind of difference
// and every file that cannot be read.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "core/filesystem.h"
#include "testsupport.h"

namespace {

using hw::ReadStatus;

// Bytes that differ from block to block, so a compare against the wrong
// offset shows.
QByteArray Pattern(qsizetype size) {
  QByteArray b(size, Qt::Uninitialized);
  for (qsizetype i = 0; i < size; ++i) b[i] = char('a' + (i * 7 + i / 4096) % 26);
  return b;
}

QByteArray Flipped(QByteArray b, qsizetype at) {
  b[at] = char(b[at] ^ 0x20);
  return b;
}

struct Case {
  const char* name;
  QByteArray file;      // written as the file
  QByteArray expected;  // what the run plans for it
};

TEST(ReadIfChanged, AnswersAsAWholeReadAndCompareDoes) {
  const qsizetype block = 64 * 1024;
  const QByteArray large = Pattern(3 * block + 123);
  const Case cases[] = {
      {"same small", "Procedure A()\nEndProcedure\n", "Procedure A()\nEndProcedure\n"},
      {"same over several blocks", large, large},
      {"same, both empty", "", ""},
      {"first byte differs", Flipped(large, 0), large},
      {"last byte differs", Flipped(large, large.size() - 1), large},
      {"first byte of the second block differs", Flipped(large, block), large},
      {"last byte of the first block differs", Flipped(large, block - 1), large},
      {"file shorter", large.left(large.size() - 1), large},
      {"file longer", large + "x", large},
      {"file empty", "", "x"},
      {"nothing expected", "x", ""},
  };
  hwtest::TempProject tp;
  hw::RealFileSystem fs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tp.write(QStringLiteral("f.pb"), c.file);
    QByteArray contents = "left from before";
    bool same = false;
    QString err;
    ASSERT_EQ(fs.ReadIfChanged(tp.path(QStringLiteral("f.pb")), c.expected, &contents, &same, &err), ReadStatus::Ok)
        << err.toStdString();
    EXPECT_EQ(same, c.file == c.expected);
    EXPECT_EQ(contents, same ? QByteArray() : c.file);
    // The same answer through the plain way every other file system takes.
    QByteArray plainContents;
    bool plainSame = false;
    ASSERT_EQ(fs.FileSystem::ReadIfChanged(tp.path(QStringLiteral("f.pb")), c.expected, &plainContents, &plainSame,
                                           nullptr),
              ReadStatus::Ok);
    EXPECT_EQ(plainSame, same);
    EXPECT_EQ(plainContents, contents);
  }
}

TEST(ReadIfChanged, FilesThatCannotBeReadAreReportedAsReadReportsThem) {
  hwtest::TempProject tp;
  hw::RealFileSystem fs;
  struct Unreadable {
    const char* name;
    std::function<void(const QString&)> make;
  };
  std::vector<Unreadable> cases = {
      {"missing", [](const QString&) {}},
      {"a folder", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); }},
      // One byte over the size limit, taking no room on disk.
      {"over the limit",
       [](const QString& p) {
         QFile f(p);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         ASSERT_TRUE(f.resize(hw::RealFileSystem::kMaxFileSize + 1));
       }},
  };
#ifdef Q_OS_UNIX
  // Opening a pipe without a writer must not wait.
  cases.push_back(
      {"a named pipe", [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); }});
#endif
  int n = 0;
  for (const Unreadable& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = tp.path(QStringLiteral("u%1.pb").arg(++n));
    c.make(path);
    QByteArray readContents, contents;
    QString readErr, err;
    bool same = true;
    const ReadStatus read = fs.Read(path, &readContents, &readErr);
    EXPECT_NE(read, ReadStatus::Ok);
    EXPECT_EQ(fs.ReadIfChanged(path, "x", &contents, &same, &err), read);
    EXPECT_EQ(err, readErr);
    EXPECT_TRUE(contents.isEmpty());
  }
}

}  // namespace
