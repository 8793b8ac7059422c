// Forms damaged the way files get damaged (a byte changed, a line lost or
// doubled, the end cut off): every run either stops with a line that says
// why and writes nothing, or reaches "Ready."; and a run that reached
// "Ready." is a fixed point: the next run with nothing changed finds every
// file unchanged, and its common file holds no form code PureBasic cannot
// read.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include "core/filesystem.h"
#include "core/model.h"
#include "core/textio.h"
#include "interpreter/formcodecheck.h"
#include "renameproject.h"
#include "run/run.h"
#include "testsupport.h"

namespace {

using hwtest::CapturingHost;
using hwtest::FilesBelow;
using hwtest::TempProject;

enum class Mutation { FlipByte, DamageName, DeleteLine, DuplicateLine, Truncate, Count };

const char* MutationName(Mutation m) {
  switch (m) {
    case Mutation::FlipByte: return "byte changed";
    case Mutation::DamageName: return "constant damaged";
    case Mutation::DeleteLine: return "line deleted";
    case Mutation::DuplicateLine: return "line doubled";
    case Mutation::Truncate: return "end cut off";
    case Mutation::Count: break;
  }
  return "";
}

// The bytes a form's own characters are most often damaged into: the
// characters that shape a line of PureBasic.
constexpr char kDamage[] = "#(),;\"_ =0aZ\t\n";

QByteArray Mutate(const QByteArray& form, Mutation m, QRandomGenerator& rng) {
  QByteArray out = form;
  if (out.isEmpty()) return out;
  QList<QByteArray> lines = out.split('\n');
  const auto line = [&] { return int(rng.bounded(int(lines.size()))); };
  switch (m) {
    case Mutation::FlipByte:
      out[rng.bounded(int(out.size()))] = kDamage[rng.bounded(int(sizeof(kDamage) - 1))];
      return out;
    case Mutation::DamageName: {
      // A byte of an object's constant changed, dropped or added: right
      // after a "(#" of the form.
      QList<qsizetype> names;
      for (qsizetype p = out.indexOf("(#"); p >= 0; p = out.indexOf("(#", p + 2)) names.append(p + 2);
      if (names.isEmpty()) return out;
      const qsizetype at = names[rng.bounded(int(names.size()))] + rng.bounded(3) - 1;
      const char damage = kDamage[rng.bounded(int(sizeof(kDamage) - 1))];
      switch (rng.bounded(3)) {
        case 0: out[at] = damage; break;
        case 1: out.remove(at, 1); break;
        default: out.insert(at, damage); break;
      }
      return out;
    }
    case Mutation::DeleteLine: lines.removeAt(line()); break;
    case Mutation::DuplicateLine: {
      const int i = line();
      lines.insert(i, lines[i]);
      break;
    }
    case Mutation::Truncate: return out.left(rng.bounded(int(out.size())));
    case Mutation::Count: break;
  }
  return lines.join('\n');
}

struct FormCase {
  QString caseDir;  // the folder whose files make the project
  QString form;     // the form to damage, relative to caseDir
};

QList<FormCase> FormCases() {
  QList<FormCase> cases;
  for (const std::string& name : hwtest::GoldenCases()) {
    const QString input = hwtest::TestDataDir() + QStringLiteral("/golden/") + QString::fromStdString(name) +
                          QStringLiteral("/input");
    for (const QString& form : QDir(input).entryList({QStringLiteral("*.pbf")}, QDir::Files))
      cases.append({input, form});
  }
  return cases;
}

// A stop names its reason on the line before "Cancel.".
bool StopsWithAReason(const QStringList& log) {
  if (!hwtest::EndsCancelled(log) || log.size() < 3) return false;
  const QString& why = log[log.size() - 3];
  return why.contains(QLatin1String("Error")) && (why.endsWith(QLatin1String("Stop!")) || why.contains(QLatin1String(" / ")));
}

}  // namespace

TEST(Mutations, EveryDamagedFormStopsClearlyOrRunsToAFixedPoint) {
  if (const std::string why = hwtest::TooSlowUnderWine(); !why.empty()) GTEST_SKIP() << why;
  const QList<FormCase> cases = FormCases();
  ASSERT_FALSE(cases.isEmpty());
  QRandomGenerator rng(20261214);  // the same mutants on every run of the test
  int ready = 0, stopped = 0;
  for (const FormCase& c : cases) {
    const QByteArray original = hwtest::ReadBytes(c.caseDir + QLatin1Char('/') + c.form);
    for (int i = 0; i < 30; ++i) {
      const Mutation m = Mutation(i % int(Mutation::Count));
      const QByteArray form = Mutate(original, m, rng);
      TempProject dir;
      const QMap<QString, QByteArray> inputs = FilesBelow(c.caseDir, dir.folder().chopped(1));
      for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) dir.write(it.key(), it.value());
      dir.write(c.form, form);
      const QString pbm = dir.path(QStringLiteral("project.pbm"));
      SCOPED_TRACE(c.caseDir.toStdString() + "/" + c.form.toStdString() + ", mutant " + std::to_string(i) + " (" +
                   MutationName(m) + ")");

      const auto before = FilesBelow(dir.folder());
      hw::Model first;
      ASSERT_TRUE(hwtest::LoadModel(first, pbm));
      CapturingHost one;  // leaves every unbound name unbound
      if (hwtest::Run(first, one) != hw::RunResult::Ready) {
        ++stopped;
        EXPECT_TRUE(StopsWithAReason(one.lines)) << one.logText().toStdString();
        EXPECT_TRUE(hwtest::SameFolder(before, FilesBelow(dir.folder()))) << one.logText().toStdString();
        continue;
      }
      ++ready;
      // What reached "Ready." gives a common file PureBasic can read.
      QStringList common;
      hw::RealFileSystem fs;
      ASSERT_EQ(hw::ReadLines(fs, dir.path(QStringLiteral("CommonFile.pb")), hw::Decoding::Detected, &common),
                hw::ReadStatus::Ok);
      hw::FormCodeFault fault;
      EXPECT_FALSE(hw::FindFormCodeFault(common, &fault))
          << "CommonFile.pb:" << fault.line << ": " << fault.what.toStdString() << "\n--- form:\n" << form.toStdString();
      const auto afterFirst = FilesBelow(dir.folder());
      hw::Model second;
      ASSERT_TRUE(hwtest::LoadModel(second, pbm));
      CapturingHost two;
      ASSERT_EQ(hwtest::Run(second, two), hw::RunResult::Ready) << two.logText().toStdString();
      EXPECT_TRUE(two.dialogCalls.isEmpty()) << two.logText().toStdString();
      for (const QString& line : two.lines)
        EXPECT_FALSE(line.startsWith(QLatin1String(" -> Write File "))) << line.toStdString() << "\n--- form:\n"
                                                                        << form.toStdString();
      EXPECT_TRUE(hwtest::SameFolder(afterFirst, FilesBelow(dir.folder())));
    }
  }
  // Both outcomes are exercised.
  EXPECT_GT(ready, 0);
  EXPECT_GT(stopped, 0);
}
