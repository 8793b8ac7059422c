// Reading text files: byte-order marks, decoding, line splitting; and the
// encoding of line lists for writing.

#include <gtest/gtest.h>

#include <QDir>

#include "core/model.h"
#include "core/textio.h"
#include "testsupport.h"

using namespace hw;

namespace {

// Builds a QByteArray from an explicit length so embedded zero bytes in the literals, as in the
// UTF-16 and UTF-32 marks, are kept instead of ending the data at the first NUL.
QByteArray B(const char* s, int n) { return QByteArray(s, n); }

// Renders bytes as space-separated hex for failure messages, since most inputs here hold
// unprintable bytes.
std::string Hex(const QByteArray& b) { return b.toHex(' ').toStdString(); }

}  // namespace

// DetectFormat returns the format code and, through its out-parameter, how many leading bytes the
// mark takes; input without a recognised mark yields FormatAscii with length 0.
TEST(TextIO, DetectFormatReadsTheMark) {
  struct Case {
    QByteArray bytes;
    int code;
    int markLength;
  };
  // Marks that share a prefix are told apart by length: FF FE followed by two zero bytes is the
  // UTF-32 LE mark, while FF FE with only one more zero byte, or with non-zero bytes, stays UTF-16
  // LE. Reversed orders such as 00 00 FF FE are no mark.
  const Case cases[] = {
      {QByteArray(), FormatAscii, 0},
      {B("a", 1), FormatAscii, 0},
      {B("\xFF", 1), FormatAscii, 0},            // shorter than any mark
      {B("\xEF\xBB", 2), FormatAscii, 0},        // an incomplete UTF-8 mark
      {B("\xEF\xBB\xBF", 3), FormatUtf8, 3},
      {B("\xEF\xBB\xBFx", 4), FormatUtf8, 3},
      {B("\xFF\xFE", 2), FormatUtf16LE, 2},
      {B("\xFF\xFE\0", 3), FormatUtf16LE, 2},   // too short for the UTF-32 mark
      {B("\xFF\xFE" "a\0", 4), FormatUtf16LE, 2},
      {B("\xFE\xFF", 2), FormatUtf16BE, 2},
      {B("\xFF\xFE\0\0", 4), FormatUtf32LE, 4},
      {B("\0\0\xFE\xFF", 4), FormatUtf32BE, 4},
      {B("\0\0\xFF\xFE", 4), FormatAscii, 0},
      {B("\xBB\xBF", 2), FormatAscii, 0},
  };
  for (const Case& c : cases) {
    // Starting at -1 shows the call wrote the length even when it is 0.
    int mark = -1;
    EXPECT_EQ(DetectFormat(c.bytes, &mark), c.code) << Hex(c.bytes);
    EXPECT_EQ(mark, c.markLength) << Hex(c.bytes);
  }
}

// With Decoding::Detected the mark is consumed, not returned as text. Without a mark, valid UTF-8
// decodes as UTF-8 and anything else decodes one character per byte; both report FormatAscii.
TEST(TextIO, DecodeTextByTheMark) {
  struct Case {
    const char* what;
    QByteArray bytes;
    QString text;
    int format;
  };
  const Case cases[] = {
      {"ascii without mark", B("Open;x", 6), QStringLiteral("Open;x"), FormatAscii},
      {"valid UTF-8 without mark", B("\xC3\x96" "ffnen", 7), QStringLiteral("\u00D6ffnen"), FormatAscii},
      {"invalid UTF-8 without mark: one byte each", B("\xD6" "ffnen \xE9", 8), QStringLiteral("\u00D6ffnen \u00E9"),
       FormatAscii},
      {"UTF-8 mark", B("\xEF\xBB\xBF\xC3\x96l", 6), QStringLiteral("\u00D6l"), FormatUtf8},
      {"UTF-16 LE mark", B("\xFF\xFE\xD6\0l\0\xAC\x20", 8), QStringLiteral("\u00D6l\u20AC"), FormatUtf16LE},
      {"UTF-16 BE mark", B("\xFE\xFF\0\xD6\0l\x20\xAC", 8), QStringLiteral("\u00D6l\u20AC"), FormatUtf16BE},
      {"UTF-32 LE mark", B("\xFF\xFE\0\0\xD6\0\0\0l\0\0\0", 12), QStringLiteral("\u00D6l"), FormatUtf32LE},
      {"UTF-32 BE mark", B("\0\0\xFE\xFF\0\0\0\xD6\0\0\0l", 12), QStringLiteral("\u00D6l"), FormatUtf32BE},
      {"mark only", B("\xEF\xBB\xBF", 3), QString(), FormatUtf8},
  };
  for (const Case& c : cases) {
    // -1 again proves the format is written for every case, including a file that is only a mark
    // and decodes to an empty string.
    int format = -1;
    EXPECT_EQ(DecodeText(c.bytes, Decoding::Detected, &format), c.text) << c.what;
    EXPECT_EQ(format, c.format) << c.what;
  }
}

// PlainUtf8 skips detection, so a UTF-8 mark survives as U+FEFF in front of the first line's text.
TEST(TextIO, PlainUtf8KeepsAMarkInTheFirstLine) {
  EXPECT_EQ(DecodeText(B("\xEF\xBB\xBF[FILES]", 10), Decoding::PlainUtf8), QStringLiteral("\uFEFF[FILES]"));
  EXPECT_EQ(DecodeText(B("\xC3\x96", 2), Decoding::PlainUtf8), QStringLiteral("\u00D6"));
}

// Each case goes through three paths that must agree: SplitLines on decoded text, DecodeLines on
// raw bytes, and ForEachAsciiLine's callback. A trailing line end adds no empty line, and CR then
// LF is one end, so "a\r\r\nb" gives "a", "", "b".
TEST(TextIO, SplitLinesAtLfCrAndCrLf) {
  struct Case {
    const char* text;
    QStringList lines;
  };
  const Case cases[] = {
      {"a\r\nb\rc\n", {"a", "b", "c"}},
      {"a\r\nb\rc", {"a", "b", "c"}},  // the last line needs no line end
      {"", {}},
      {"\n", {""}},
      {"\r\n\r\n", {"", ""}},
      {"\n\r", {"", ""}},  // LF then CR are two line ends
      {"a\n\nb", {"a", "", "b"}},
      {"a\r", {"a"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {" x \t", {" x \t"}},  // lines are not trimmed
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitLines(QString::fromLatin1(c.text)), c.lines) << c.text;
    EXPECT_EQ(DecodeLines(QByteArray(c.text), Decoding::PlainUtf8), c.lines) << c.text;
    // Through one buffer: lines kept as shared copies, and lines copied out
    // (the buffer then serves the next line).
    QStringList kept, copied;
    // kept stores the QString handed to the callback as it is, so if the reader reuses one buffer,
    // each kept line must still read correctly after later lines are produced.
    ForEachAsciiLine(c.text, [&](const QString& line) { kept.append(line); });
    // copied builds a fresh string from the raw characters during the callback, which covers a
    // reader that rewrites its buffer for the next line.
    ForEachAsciiLine(c.text, [&](const QString& line) { copied.append(QString(line.constData(), line.size())); });
    EXPECT_EQ(kept, c.lines) << c.text;
    EXPECT_EQ(copied, c.lines) << c.text;
  }
}

// ReadLines appends to dest rather than replacing it, and on Missing or Unreadable it must leave
// what is already there untouched.
TEST(TextIO, ReadLinesAppendsAndLeavesTheListAloneOnFailure) {
  hwtest::TempProject tp;
  // UTF-16 LE content with a CRLF between x and y, so both detection and line splitting run on
  // decoded wide text.
  tp.write(QStringLiteral("a.pb"), B("\xFF\xFE" "x\0\r\0\n\0y\0", 10));
  hwtest::FaultyFileSystem fs;
  QStringList dest{"kept"};
  int format = -1;
  ASSERT_EQ(ReadLines(fs, tp.path(QStringLiteral("a.pb")), Decoding::Detected, &dest, &format), hw::ReadStatus::Ok);
  EXPECT_EQ(dest, (QStringList{"kept", "x", "y"}));
  EXPECT_EQ(format, FormatUtf16LE);

  QString err;
  EXPECT_EQ(ReadLines(fs, tp.path(QStringLiteral("missing.pb")), Decoding::Detected, &dest, nullptr, &err),
            hw::ReadStatus::Missing);
  // Every read now fails through the faulty file system; ReadLines is expected to report
  // Unreadable and put the error text into err.
  fs.failRead = [](const QString&) { return true; };
  EXPECT_EQ(ReadLines(fs, tp.path(QStringLiteral("a.pb")), Decoding::Detected, &dest, nullptr, &err),
            hw::ReadStatus::Unreadable);
  EXPECT_EQ(err, QStringLiteral("Permission denied"));
  // The list still holds exactly the three lines from the first, successful read.
  EXPECT_EQ(dest, (QStringList{"kept", "x", "y"}));
}

// An empty or mark-less file probes as FormatAscii, and a path that does not exist as
// FormatNotFound.
TEST(TextIO, ProbeFormatReportsTheMarkOrNotFound) {
  hwtest::TempProject tp;
  tp.write(QStringLiteral("bom.pb"), "\xEF\xBB\xBFx\n");
  tp.write(QStringLiteral("wide.pb"), B("\xFE\xFF\0x", 4));
  tp.write(QStringLiteral("plain.pb"), "x\n");
  tp.write(QStringLiteral("empty.pb"), QByteArray());
  RealFileSystem fs;
  EXPECT_EQ(ProbeFormat(fs, tp.path(QStringLiteral("bom.pb"))), FormatUtf8);
  EXPECT_EQ(ProbeFormat(fs, tp.path(QStringLiteral("wide.pb"))), FormatUtf16BE);
  EXPECT_EQ(ProbeFormat(fs, tp.path(QStringLiteral("plain.pb"))), FormatAscii);
  EXPECT_EQ(ProbeFormat(fs, tp.path(QStringLiteral("empty.pb"))), FormatAscii);
  EXPECT_EQ(ProbeFormat(fs, tp.path(QStringLiteral("missing.pb"))), FormatNotFound);
  // There, but not a file that can be read: not "not found".
  ASSERT_TRUE(QDir().mkdir(tp.path(QStringLiteral("folder.pb"))));
  // A directory exists but cannot be read as a file, so it must map to FormatUnreadable rather
  // than FormatNotFound.
  EXPECT_EQ(ProbeFormat(fs, tp.path(QStringLiteral("folder.pb"))), FormatUnreadable);
}

// EncodeLines writes a mark for FormatUtf8 and none for FormatAscii, and ends each line with one
// LF, so an empty list gives only the mark or nothing. lossless reports whether every character
// had a byte form.
TEST(TextIO, EncodeLinesEndsEveryLineWithOneLf) {
  const QStringList lines = {QStringLiteral("\u00D6l"), QString(), QStringLiteral("x")};
  bool lossless = false;
  EXPECT_EQ(EncodeLines(lines, FormatUtf8, &lossless), B("\xEF\xBB\xBF\xC3\x96l\n\nx\n", 10));
  EXPECT_TRUE(lossless);
  // In the 8-bit form U+00D6 becomes the single byte D6, so the 10 bytes of the UTF-8 version
  // shrink to 6.
  EXPECT_EQ(EncodeLines(lines, FormatAscii, &lossless), B("\xD6l\n\nx\n", 6));
  EXPECT_TRUE(lossless);
  EXPECT_EQ(EncodeLines({}, FormatUtf8), B("\xEF\xBB\xBF", 3));
  EXPECT_EQ(EncodeLines({}, FormatAscii), QByteArray());

  // Characters that no byte decodes to have no 8-bit form.
  for (const QString& wide : {QStringLiteral("\u0100"), QStringLiteral("\u0080"), QStringLiteral("\u0160\u4E2D")}) {
    // Only lossless is checked; the bytes produced for unmappable characters are not pinned.
    // U+0080 fails because byte 0x80 decodes to the euro sign, leaving no byte that decodes to
    // U+0080.
    EncodeLines({wide}, FormatAscii, &lossless);
    EXPECT_FALSE(lossless) << wide.toStdString();
  }
  // Euro, en dash and both quotes come from the 0x80 to 0x9F range, so the line encodes
  // losslessly: 7 bytes, one per character plus the LF.
  EXPECT_EQ(EncodeLines({QStringLiteral("\u20AC \u2013 \u201E\u201C")}, FormatAscii, &lossless),
            B("\x80 \x96 \x84\x93\n", 7));
  EXPECT_TRUE(lossless);
}

// DecodeEightBit follows Windows-1252 where it defines a byte, and maps the undefined bytes 0x81,
// 0x8D, 0x8F, 0x90 and 0x9D to the character with the same code.
TEST(TextIO, EightBitBytesDecodeAsWindows1252WhereItDefinesThem) {
  const struct {
    const char* name;
    unsigned char byte;
    char16_t character;
  } cases[] = {
      {"ASCII", 'A', u'A'},           {"euro", 0x80, 0x20AC},          {"low quote", 0x84, 0x201E},
      {"en dash", 0x96, 0x2013},      {"left quote", 0x93, 0x201C},    {"y diaeresis", 0x9F, 0x0178},
      {"undefined 0x81", 0x81, 0x81}, {"undefined 0x8D", 0x8D, 0x8D},  {"undefined 0x8F", 0x8F, 0x8F},
      {"undefined 0x90", 0x90, 0x90}, {"undefined 0x9D", 0x9D, 0x9D},  {"no-break space", 0xA0, 0xA0},
      {"o umlaut", 0xF6, 0xF6},       {"y with diaeresis", 0xFF, 0xFF},
  };
  for (const auto& c : cases) {
    const char byte = static_cast<char>(c.byte);
    EXPECT_EQ(DecodeEightBit(QByteArrayView(&byte, 1)), QString(QChar(c.character))) << c.name;
  }
  // Every byte comes back as itself.
  for (int b = 0; b < 256; ++b) {
    // Over all 256 bytes, each decodes to exactly one character and EncodeEightBit maps it back to
    // the same byte, so no two bytes share a character.
    const char byte = static_cast<char>(b);
    const QString text = DecodeEightBit(QByteArrayView(&byte, 1));
    ASSERT_EQ(text.size(), 1);
    char back = 0;
    EXPECT_TRUE(EncodeEightBit(text[0], &back)) << b;
    EXPECT_EQ(static_cast<unsigned char>(back), b);
  }
}

// A mark-less file that is not valid UTF-8 reads one character per byte: 0x85 becomes U+2026, and
// the undefined 0x81 stays U+0081. Encoding the lines again as FormatAscii must reproduce the file
// byte for byte, and so must the DecodeDetected and EncodeAs pair.
TEST(TextIO, Windows1252FileReadsAndWritesBackByteForByte) {
  const QByteArray file = "x$ = \"\x80 \x96 \x84\x93 caf\xE9 \x81\"\n; \x85\n";
  int format = 0;
  const QStringList lines = DecodeLines(file, Decoding::Detected, &format);
  EXPECT_EQ(format, FormatAscii);
  EXPECT_EQ(lines, (QStringList{QStringLiteral("x$ = \"\u20AC \u2013 \u201E\u201C caf\u00E9 \u0081\""),
                                QStringLiteral("; \u2026")}));
  bool lossless = false;
  EXPECT_EQ(EncodeLines(lines, FormatAscii, &lossless), file);
  EXPECT_TRUE(lossless);
  TextFormat f;
  // f carries the detected format from decoding into EncodeAs, which writes the text back in that
  // same form.
  const QString text = DecodeDetected(file, &f);
  QByteArray out;
  EXPECT_TRUE(EncodeAs(text, f, &out));
  EXPECT_EQ(out, file);
}

TEST(TextIO, EightBitFilesSurviveAReadWriteRound) {
  // Written 8-bit, a text with accents is not valid UTF-8 and reads back as
  // one character per byte; written as UTF-8 it reads back through its mark.
  const QStringList lines = {QStringLiteral("Caf\u00E9 \u00FC"), QStringLiteral("\u00A0end")};
  // For each format, encoding, decoding with detection and splitting must give back the original
  // lines.
  for (int format : {int(FormatAscii), int(FormatUtf8)})
    EXPECT_EQ(SplitLines(DecodeText(EncodeLines(lines, format), Decoding::Detected)), lines) << format;
}

TEST(TextIO, LinesSplitTheSameWhereverTheLineEndsFallInTheScan) {
  // Line ends and non-ASCII bytes at every offset around the 16-byte blocks
  // the reader scans, and at the very end.
  for (int at = 0; at < 40; ++at) {
    for (const char* end : {"\n", "\r", "\r\n"}) {
      for (const QByteArray& odd : {QByteArray("x"), QByteArray("\xC3\xA9"), QByteArray("\xE9")}) {
        // For example, at 3 with odd "\xE9" and end "\n" gives "aaa\xE9\nbbb\nlast", three lines;
        // the lone E9 byte makes the file invalid UTF-8, so it decodes one character per byte.
        QByteArray file = QByteArray(at, 'a') + odd + end + QByteArray(at % 7, 'b') + end + "last";
        const QStringList lines = DecodeLines(file, Decoding::Detected);
        // Reading lines straight from bytes must match decoding the whole text first and splitting
        // it, at every offset.
        EXPECT_EQ(lines, SplitLines(DecodeText(file, Decoding::Detected))) << at << " " << odd.toHex().constData();
        EXPECT_EQ(lines.size(), 3) << at;
        // Dropping "last" leaves the file ending in a line end, which must not add an empty third
        // line.
        file.chop(4);  // ends with a line end
        EXPECT_EQ(DecodeLines(file, Decoding::Detected).size(), 2) << at;
      }
    }
  }
}
