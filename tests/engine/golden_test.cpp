// Golden runs: every folder under tests/data/golden is one project.
//
//   <case>/input/**      copied into a fresh project folder; project.pbm names
//                        the common files and switches (and the previous run's
//                        constants) with @DIR@ standing for the folder
//   <case>/expected/*    every file the run must leave in the project folder,
//                        byte for byte, plus log.txt, the run log
//
// @DIR@ is replaced by the project folder (without its trailing "/") in
// *.pbm files and in log.txt. Files of the folder that are neither expected
// nor inputs fail the case, and inputs without an expected version must be
// left untouched. The Backup folder is checked by the run tests.

#include <gtest/gtest.h>

#include <QMap>

#include "core/model.h"
#include "testsupport.h"

namespace {

using hwtest::FilesBelow;

class GoldenRun : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenRun, MatchesExpectedFiles) {
  const QString caseDir =
      hwtest::TestDataDir() + QStringLiteral("/golden/") + QString::fromStdString(GetParam());
  hwtest::TempProject project;
  ASSERT_TRUE(project.ok());
  const QString dirText = project.folder().chopped(1);

  // Lay out the project folder.
  const QMap<QString, QByteArray> inputs = FilesBelow(caseDir + QStringLiteral("/input"), dirText);
  ASSERT_TRUE(inputs.contains(QStringLiteral("project.pbm"))) << "case without input/project.pbm";
  for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) project.write(it.key(), it.value());
  const QMap<QString, QByteArray> expected = FilesBelow(caseDir + QStringLiteral("/expected"), dirText);
  ASSERT_TRUE(expected.contains(QStringLiteral("log.txt"))) << "case without expected/log.txt";

  // Open the project as the front ends do and run.
  hw::Model model;
  ASSERT_TRUE(hwtest::LoadModel(model, project.path(QStringLiteral("project.pbm"))));
  hwtest::CapturingHost host;
  const hw::RunResult result = hwtest::Run(model, host);

  // The log first: when it differs, the files usually tell why.
  const QByteArray log = host.logText().toUtf8();
  EXPECT_TRUE(hwtest::SameBytes(hwtest::ShownPaths(expected.value(QStringLiteral("log.txt")), dirText), log)) << "run log";
  const bool expectReady = expected.value(QStringLiteral("log.txt")).endsWith("Ready.\n\n");
  EXPECT_EQ(result, expectReady ? hw::RunResult::Ready : hw::RunResult::Cancelled);

  for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
    if (it.key() == QLatin1String("log.txt")) continue;
    ASSERT_TRUE(project.exists(it.key())) << it.key().toStdString() << " was not written";
    EXPECT_TRUE(hwtest::SameBytes(it.value(), project.read(it.key()))) << it.key().toStdString();
  }

  // Nothing else appeared, and inputs without an expected version are intact.
  const QMap<QString, QByteArray> after = FilesBelow(project.folder());
  for (auto it = after.cbegin(); it != after.cend(); ++it) {
    if (it.key().startsWith(QLatin1String("Backup/")) || expected.contains(it.key())) continue;
    if (!inputs.contains(it.key())) {
      ADD_FAILURE() << "unexpected file " << it.key().toStdString();
      continue;
    }
    EXPECT_TRUE(hwtest::SameBytes(inputs.value(it.key()), it.value()))
        << "input " << it.key().toStdString() << " was changed";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenRun, ::testing::ValuesIn(hwtest::GoldenCases()),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
