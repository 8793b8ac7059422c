// Event files a run keeps as the bytes it read until a pass needs their
// lines. A kept file must behave exactly as its lines would: the same
// handlers found and added, the same orphaned handlers named, the same
// bytes written, in either output format, with or without language texts.

#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "qtprint.h"

#include "core/eventtext.h"
#include "core/model.h"
#include "core/projectpaths.h"
#include "core/textio.h"
#include "run/run.h"
#include "testsupport.h"

using hwtest::CapturingHost;
using hwtest::ReadBytes;
using hwtest::TempProject;

namespace {

struct KeepCase {
  const char* name;
  QByteArray bytes;
  bool kept;
};

const QStringList kEventFiles = {QStringLiteral("EventMenu.pb"), QStringLiteral("EventGadget.pb"),
                                 QStringLiteral("EventWindow.pb")};
const QStringList kOutputs = {QStringLiteral("Main.pb"),        QStringLiteral("CommonFile.pb"),
                              QStringLiteral("EventMain.pb"),   QStringLiteral("EventMenu.pb"),
                              QStringLiteral("EventGadget.pb"), QStringLiteral("EventWindow.pb"),
                              QStringLiteral("project.pbm")};

}  // namespace

TEST(EventBytes, KeptOnlyWhenWritingTheLinesBackGivesTheSameBytes) {
  const KeepCase cases[] = {
      {"plain", "Procedure A()\nEndProcedure\n", true},
      {"with a mark", "\xEF\xBB\xBFProcedure A()\nEndProcedure\n", true},
      {"empty lines at the end", "x\n\n\n", true},
      {"a single line end", "\n", true},
      {"editor settings before code", "; IDE Options = PureBasic\nx\n", true},
      {"a comment at the end", "x\n; the IDE Options are elsewhere\n; note\n", true},
      {"no line end after the last line", "x\ny", false},
      {"CRLF", "x\r\ny\r\n", false},
      {"a lone CR", "x\ry\n", false},
      {"UTF-8 text", "x$ = \"\xC3\x96\"\n", false},
      {"8-bit text", "x$ = \"\xD6\"\n", false},
      {"UTF-16", QByteArray("\xFF\xFEx\0\n\0", 6), false},
      {"editor settings at the end", "x\n; IDE Options = PureBasic\n; Folding = -\n", false},
      {"editor settings after an empty line", "x\n\n; IDE Options = PureBasic\n", false},
      {"only editor settings", "; IDE Options = PureBasic\n", false},
      {"empty", "", false},
      {"only a mark", "\xEF\xBB\xBF", false},
  };
  for (const KeepCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(hw::CanKeepEventBytes(c.bytes), c.kept);
    if (!c.kept) continue;
    const int format = c.bytes.startsWith("\xEF\xBB\xBF") ? hw::FormatUtf8 : hw::FormatAscii;
    EXPECT_TRUE(hw::EventBytesFitFormat(c.bytes, format));
    EXPECT_FALSE(hw::EventBytesFitFormat(c.bytes, format == hw::FormatUtf8 ? hw::FormatAscii : hw::FormatUtf8));
    const QStringList lines = hw::DecodeLines(c.bytes, hw::Decoding::Detected);
    EXPECT_EQ(hw::EncodeLines(lines, format), c.bytes);
    // The byte lines the passes look at are the decoded lines.
    QStringList viaBytes, expected;
    hw::ForEachEventByteLineHolding(c.bytes, "Procedure ",
                                    [&](QByteArrayView line) { viaBytes.append(QString::fromLatin1(line)); });
    for (const QString& line : lines)
      if (line.contains(QLatin1String("Procedure "))) expected.append(line);
    EXPECT_EQ(viaBytes, expected);
    QStringList decoded;
    QByteArray kept = c.bytes;
    EXPECT_EQ(hw::EventLines(decoded, kept), lines);
    EXPECT_TRUE(kept.isEmpty());
  }
}

// The lines the searches give are those a filter over every line gives.
TEST(EventBytes, LineSearchesGiveTheLinesAFilterOverAllLinesGives) {
  const QByteArray texts[] = {
      "Procedure A()\n  x\nEndProcedure\n",
      "\xEF\xBB\xBFProcedure A()\n",                       // after a mark
      "  \t procedure b() : Procedure c()\n\n\tPROC\n",      // blanks, letter case, two in one line
      "x = 1 ; Procedure in a comment\nPrint(\"P\")\np",     // mid-line, no final line end
      "\n\n   \n",                                          // no line with either
      "Procedure \nProcedure ",                              // the needle at the very end
      "pP\n Pp\n;P\n",
  };
  auto lines = [](const QByteArray& bytes) {
    QList<QByteArray> out = hw::EventBytesBody(bytes).toByteArray().split('\n');
    if (!out.isEmpty() && out.constLast().isEmpty()) out.removeLast();
    return out;
  };
  for (const QByteArray& text : texts) {
    SCOPED_TRACE(text.toStdString());
    QList<QByteArray> holding, holdingExpected, starting, startingExpected;
    hw::ForEachEventByteLineHolding(text, "Procedure ", [&](QByteArrayView l) { holding.append(l.toByteArray()); });
    hw::ForEachEventByteLineStartingWith(text, 'P', [&](QByteArrayView l) { starting.append(l.toByteArray()); });
    for (const QByteArray& l : lines(text)) {
      if (l.contains("Procedure ")) holdingExpected.append(l);
      qsizetype b = 0;
      while (b < l.size() && (l[b] == ' ' || l[b] == '\t')) ++b;
      if (b < l.size() && (l[b] == 'P' || l[b] == 'p')) startingExpected.append(l);
    }
    EXPECT_EQ(holding, holdingExpected);
    EXPECT_EQ(starting, startingExpected);
  }
}

namespace {

// Two copies of a project after its first run. In the second, every event
// file has CRLF line ends, which makes a run read it as lines (and write LF
// back); the first copy's files are kept as bytes. Edits go to both copies
// alike.
class KeptAndDecoded : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString data = hwtest::TestDataDir() + QStringLiteral("/rebind/");
    for (TempProject* p : {&kept_, &decoded_}) {
      p->write(QStringLiteral("Form.pbf"), ReadBytes(data + QStringLiteral("Form.pbf")));
      p->write(QStringLiteral("project.pbm"), ReadBytes(data + QStringLiteral("project.pbm"))
                                                  .replace("@DIR@", p->folder().chopped(1).toUtf8()));
      CapturingHost host;
      ASSERT_EQ(Run(*p, host), hw::RunResult::Ready) << host.logText().toStdString();
    }
    for (const QString& name : kEventFiles) {
      ASSERT_TRUE(hw::CanKeepEventBytes(kept_.read(name))) << name.toStdString();
      decoded_.write(name, decoded_.read(name).replace("\n", "\r\n"));
      ASSERT_FALSE(hw::CanKeepEventBytes(decoded_.read(name)));
    }
  }

  void Edit(const QString& name, const std::function<void(QByteArray&)>& edit) {
    for (TempProject* p : {&kept_, &decoded_}) {
      QByteArray bytes = p->read(name);
      edit(bytes);
      p->write(name, bytes);
    }
  }

  static hw::RunResult Run(const TempProject& p, CapturingHost& host) {
    hw::Model m;
    if (!hwtest::LoadModel(m, p.path(QStringLiteral("project.pbm")))) return hw::RunResult::Cancelled;
    return hwtest::Run(m, host);
  }

  // The log without the folder and without the lines that tell whether a
  // file was written (the decoded copy's event files get LF line ends).
  static QStringList Log(const TempProject& p, const CapturingHost& host) {
    QStringList out;
    for (QString line : host.lines) {
      if (line.startsWith(QLatin1String(" -> Write File ")) || line.startsWith(QLatin1String(" -> Unchanged File ")))
        continue;
      line.replace(p.folder(), QLatin1String("@DIR@/"));
      out.append(line.replace(QDir::toNativeSeparators(p.folder()), QLatin1String("@DIR@/")));
    }
    return out;
  }

  // Runs both copies: the same result, log and files.
  void ExpectSameRun() {
    CapturingHost keptHost, decodedHost;
    const hw::RunResult keptResult = Run(kept_, keptHost);
    ASSERT_EQ(keptResult, Run(decoded_, decodedHost)) << keptHost.logText().toStdString();
    EXPECT_EQ(Log(kept_, keptHost), Log(decoded_, decodedHost));
    for (const QString& name : kOutputs) {
      QByteArray keptBytes = kept_.read(name), decodedBytes = decoded_.read(name);
      keptBytes.replace(kept_.folder().toUtf8(), "@DIR@/");
      decodedBytes.replace(decoded_.folder().toUtf8(), "@DIR@/");
      EXPECT_EQ(keptBytes, decodedBytes) << name.toStdString();
    }
    keptLog = keptHost.lines;
  }

  TempProject kept_, decoded_;
  QStringList keptLog;
};

// The first procedure of the file whose name starts with prefix, up to its
// EndProcedure line.
void RemoveFirstProcedure(QByteArray& bytes, const char* prefix) {
  const qsizetype start = bytes.indexOf(QByteArray("Procedure ") + prefix);
  ASSERT_GE(start, 0) << prefix;
  const qsizetype end = bytes.indexOf("EndProcedure", start);
  ASSERT_GT(end, start);
  bytes.remove(start, bytes.indexOf('\n', end) + 1 - start);
}

// A procedure after the file's first line, with the file's line ends.
void InsertProcedure(QByteArray& bytes, const char* name) {
  const QByteArray end = bytes.contains("\r\n") ? "\r\n" : "\n";
  bytes.insert(bytes.indexOf('\n') + 1, QByteArray("Procedure ") + name + "()" + end + "  " + end + "EndProcedure" + end);
}

}  // namespace

TEST_F(KeptAndDecoded, NothingChanged) {
  ExpectSameRun();
  for (const QString& name : kEventFiles)
    EXPECT_TRUE(keptLog.contains(QStringLiteral(" -> Unchanged File ") + hw::NativePath(kept_.path(name)))) << name.toStdString();
}

TEST_F(KeptAndDecoded, MissingHandlersAreAddedAgain) {
  Edit(QStringLiteral("EventGadget.pb"), [](QByteArray& b) { RemoveFirstProcedure(b, "EventGadget_"); });
  Edit(QStringLiteral("EventMenu.pb"), [](QByteArray& b) { RemoveFirstProcedure(b, "EventMenu_"); });
  Edit(QStringLiteral("EventWindow.pb"), [](QByteArray& b) { RemoveFirstProcedure(b, "EventExit_"); });
  ExpectSameRun();
}

TEST_F(KeptAndDecoded, HandlersWithoutTheirObjectAreNamed) {
  Edit(QStringLiteral("EventGadget.pb"), [](QByteArray& b) { InsertProcedure(b, "EventGadget_Gone"); });
  Edit(QStringLiteral("EventMenu.pb"), [](QByteArray& b) { InsertProcedure(b, "eventmenu_gone"); });
  Edit(QStringLiteral("EventWindow.pb"), [](QByteArray& b) { InsertProcedure(b, "EventSize_Gone"); });
  ExpectSameRun();
  EXPECT_TRUE(keptLog.contains(QStringLiteral(" -> Note: EventGadget_Gone() in EventGadget.pb has no object any more.")));
  EXPECT_TRUE(keptLog.contains(QStringLiteral(" -> Note: eventmenu_gone() in EventMenu.pb has no object any more.")));
}

TEST_F(KeptAndDecoded, AnotherOutputFormatRewritesTheFiles) {
  Edit(QStringLiteral("project.pbm"), [](QByteArray& b) { b.replace("Utf8=1", "Utf8=0"); });
  ExpectSameRun();
  for (const QString& name : kEventFiles) EXPECT_FALSE(kept_.read(name).startsWith("\xEF\xBB\xBF"));
}

TEST_F(KeptAndDecoded, LanguageTextsAreCollectedFromTheEventFiles) {
  Edit(QStringLiteral("project.pbm"), [](QByteArray& b) { b.replace("Multilang=0", "Multilang=1"); });
  Edit(QStringLiteral("EventGadget.pb"),
       [](QByteArray& b) { b.replace("    Case #PB_EventType_LeftClick", "    Case #PB_EventType_LeftClick"
                                                                       "  : Debug MyLanguage(\"Clicked\")"); });
  ExpectSameRun();
  EXPECT_TRUE(kept_.read(QStringLiteral("Catalog")).contains("Clicked"));
}
