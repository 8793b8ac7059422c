// Include files that are symbolic links: a bound rename updates the file a
// link points to, in that file's own folder, and the link stays a link; a
// link that points nowhere is a missing include.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <filesystem>

#include "core/model.h"
#include "renamescene.h"
#include "testsupport.h"

namespace {

using hwtest::CapturingHost;
using hwtest::RenameScene;
using hwtest::SameBytes;
using hwtest::TempProject;

// What a link holds, as written.
std::string LinkText(const QString& path) {
  std::error_code ec;
  const std::filesystem::path target = std::filesystem::read_symlink(QFile::encodeName(path).toStdString(), ec);
  return ec ? std::string() : target.string();
}

::testing::AssertionResult MakeLink(const QString& target, const QString& link) {
  QDir().mkpath(QFileInfo(link).absolutePath());
  std::error_code ec;
  std::filesystem::create_symlink(QFile::encodeName(target).toStdString(), QFile::encodeName(link).toStdString(), ec);
  if (ec) return ::testing::AssertionFailure() << "cannot link " << link.toStdString() << ": " << ec.message();
  return ::testing::AssertionSuccess();
}

struct LinkCase {
  const char* what;
  // Links as (name in the project folder, what it holds); "@OUT@" stands
  // for the folder outside the project, "@DIR@" for the project folder.
  std::vector<std::pair<QString, QString>> links;
  QString file;  // where the developer's code is, "@OUT@/..." outside
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.what; }

class IncludeLinks : public ::testing::TestWithParam<LinkCase> {};

TEST_P(IncludeLinks, UpdateGoesThroughTheLink) {
#ifndef Q_OS_UNIX
  GTEST_SKIP() << hwtest::kNoSymlinksHere;
#endif
  const LinkCase& c = GetParam();
  RenameScene s;
  TempProject outside;
  auto expand = [&](QString text) {
    return text.replace(QStringLiteral("@OUT@"), outside.folder().chopped(1))
        .replace(QStringLiteral("@DIR@"), s.dir.folder().chopped(1));
  };
  // The outside folder as the project folder reaches it by "..".
  const QString up = QDir(s.dir.folder()).relativeFilePath(outside.folder());
  const QString file = expand(c.file);
  hwtest::WriteBytes(file, RenameScene::Tools());
  for (const auto& [name, target] : c.links)
    ASSERT_TRUE(MakeLink(expand(QString(target).replace(QStringLiteral("@UP@"), up)), s.dir.path(name)));
  ASSERT_TRUE(s.firstRun());
  ASSERT_TRUE(s.developerWorks("XIncludeFile \"" + c.links.front().first.toUtf8() + "\"\n"));

  CapturingHost host;
  ASSERT_EQ(s.renameRun(host), hw::RunResult::Ready) << host.logText().toStdString();
  EXPECT_TRUE(SameBytes(RenameScene::RenamedTools(), hwtest::ReadBytes(file)));
  for (const auto& [name, target] : c.links)
    EXPECT_EQ(LinkText(s.dir.path(name)), expand(QString(target).replace(QStringLiteral("@UP@"), up)).toStdString())
        << name.toStdString();
  EXPECT_TRUE(host.lines.contains(QStringLiteral(" -> Update Includefile ") + QDir::cleanPath(file) +
                                  QStringLiteral(" / Count Change: 7")))
      << host.logText().toStdString();
  // Nothing is left beside the file that was replaced.
  EXPECT_EQ(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QFileInfo(file).fileName()});
}

INSTANTIATE_TEST_SUITE_P(
    Links, IncludeLinks,
    ::testing::Values(
        LinkCase{"RelativeLinkOutTheProject", {{"inc.pb", "@UP@/lib/shared.pb"}}, "@OUT@/lib/shared.pb"},
        LinkCase{"AbsoluteLinkIntoASubFolder", {{"current.pbi", "@DIR@/lib/v2/tools.pbi"}}, "@DIR@/lib/v2/tools.pbi"},
        LinkCase{"ChainOfLinks", {{"a.pbi", "b.pbi"}, {"b.pbi", "lib/tools.pbi"}}, "@DIR@/lib/tools.pbi"},
        LinkCase{"LinkInASubFolder", {{"sub/inc.pbi", "../lib/tools.pbi"}}, "@DIR@/lib/tools.pbi"}),
    [](const auto& row) { return std::string(row.param.what); });

TEST(DanglingIncludeLink, CountsAsAMissingInclude) {
#ifndef Q_OS_UNIX
  GTEST_SKIP() << hwtest::kNoSymlinksHere;
#endif
  RenameScene s;
  ASSERT_TRUE(MakeLink(QStringLiteral("lib/gone.pbi"), s.dir.path(QStringLiteral("inc.pbi"))));
  ASSERT_TRUE(s.firstRun());
  ASSERT_TRUE(s.developerWorks("XIncludeFile \"inc.pbi\"\n"));

  CapturingHost host;
  ASSERT_EQ(s.renameRun(host), hw::RunResult::Ready) << host.logText().toStdString();
  EXPECT_TRUE(host.lines.contains(QStringLiteral(" -> Warning: include file ") + hw::NativePath(s.dir.path(QStringLiteral("inc.pbi"))) +
                                  QStringLiteral(" not found; left alone.")))
      << host.logText().toStdString();
  EXPECT_EQ(LinkText(s.dir.path(QStringLiteral("inc.pbi"))), "lib/gone.pbi");
  EXPECT_FALSE(s.dir.exists(QStringLiteral("lib")));
}

}  // namespace
