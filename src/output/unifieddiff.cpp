#include "output/unifieddiff.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace hw {
namespace {

// Lines with their LF; the last one may lack it.
std::vector<QByteArrayView> SplitLines(const QByteArray& bytes) {
  std::vector<QByteArrayView> lines;
  qsizetype start = 0;
  while (start < bytes.size()) {
    qsizetype lf = bytes.indexOf('\n', start);
    const qsizetype end = lf < 0 ? bytes.size() : lf + 1;
    lines.emplace_back(bytes.constData() + start, end - start);
    start = end;
  }
  return lines;
}

enum class Edit : char { Same = ' ', Delete = '-', Insert = '+' };

// Beyond this many differing lines the middle is replaced as one block:
// still a correct diff, without the quadratic cost of a minimal one.
constexpr int kMaxEdits = 2000;

// Myers' greedy shortest edit script over a[0..n) and b[0..m), appended to
// script. Keeps one diagonal band per step for the way back.
void ShortestEdits(const std::vector<int>& a, const std::vector<int>& b, std::vector<Edit>& script) {
  const int n = int(a.size()), m = int(b.size());
  const int max = std::min(n + m, kMaxEdits);
  std::vector<std::vector<int>> trace;
  std::vector<int> v(2 * size_t(max) + 3, 0);
  const int off = max + 1;
  int found = -1;
  for (int d = 0; d <= max && found < 0; ++d) {
    for (int k = -d; k <= d; k += 2) {
      int x = (k == -d || (k != d && v[off + k - 1] < v[off + k + 1])) ? v[off + k + 1] : v[off + k - 1] + 1;
      int y = x - k;
      while (x < n && y < m && a[x] == b[y]) ++x, ++y;
      v[off + k] = x;
      if (x >= n && y >= m) {
        found = d;
        break;
      }
    }
    trace.emplace_back(v.begin() + (off - d), v.begin() + (off + d + 1));
  }
  if (found < 0) {
    script.insert(script.end(), size_t(n), Edit::Delete);
    script.insert(script.end(), size_t(m), Edit::Insert);
    return;
  }
  std::vector<Edit> back;
  int x = n, y = m;
  for (int d = found; d > 0; --d) {
    const std::vector<int>& prev = trace[size_t(d) - 1];  // band -(d-1)..(d-1)
    auto at = [&](int k) { return prev[size_t(k + d - 1)]; };
    const int k = x - y;
    const bool down = k == -d || (k != d && at(k - 1) < at(k + 1));
    const int prevK = down ? k + 1 : k - 1;
    const int prevX = at(prevK), prevY = prevX - prevK;
    while (x > prevX + (down ? 0 : 1) && y > prevY + (down ? 1 : 0)) {
      back.push_back(Edit::Same);
      --x, --y;
    }
    back.push_back(down ? Edit::Insert : Edit::Delete);
    x = prevX, y = prevY;
  }
  while (x > 0 && y > 0) {
    back.push_back(Edit::Same);
    --x, --y;
  }
  script.insert(script.end(), back.rbegin(), back.rend());
}

QByteArray Range(qsizetype start, qsizetype count) {
  // An empty range names the line before it.
  return QByteArray::number(count == 0 ? start : start + 1) + ',' + QByteArray::number(count);
}

void AppendLine(QByteArray& out, char prefix, QByteArrayView line) {
  out += prefix;
  if (line.endsWith('\n')) {
    out += line;
  } else {
    out += line;
    out += "\n\\ No newline at end of file\n";
  }
}

// A file name on a "---" or "+++" line, as diff -u writes it so that patch
// reads it back: a name with a control character or a double quote in C
// quotes; a name with a blank followed by a tab, which ends the name where
// diff would write the date.
QByteArray HeaderName(const QByteArray& name) {
  const bool quote = std::any_of(name.begin(), name.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == '\x7F' || c == '"';
  });
  if (!quote) return name.contains(' ') ? name + '\t' : name;
  QByteArray out = "\"";
  for (char c : name) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') {
          const unsigned char u = static_cast<unsigned char>(c);
          out += '\\';
          out += char('0' + (u >> 6));
          out += char('0' + ((u >> 3) & 7));
          out += char('0' + (u & 7));
        } else {
          out += c;
        }
    }
  }
  return out + '"';
}

}  // namespace

QByteArray UnifiedDiff(const QString& relPath, const QByteArray& before, bool existed, const QByteArray& after) {
  if (existed && before == after) return {};
  const QByteArray name = relPath.toUtf8();
  const QByteArray oldName = existed ? "a/" + name : QByteArray("/dev/null");
  if (before.contains('\0') || after.contains('\0'))
    return "Binary files " + oldName + " and b/" + name + " differ\n";

  const std::vector<QByteArrayView> a = SplitLines(before), b = SplitLines(after);
  // Equal lines get equal numbers, so the comparison below is on integers.
  QHash<QByteArrayView, int> ids;
  auto number = [&](const std::vector<QByteArrayView>& lines) {
    std::vector<int> out;
    out.reserve(lines.size());
    for (QByteArrayView l : lines) {
      auto it = ids.constFind(l);
      if (it == ids.constEnd()) it = ids.insert(l, int(ids.size()));
      out.push_back(it.value());
    }
    return out;
  };
  const std::vector<int> na = number(a), nb = number(b);
  size_t head = 0;
  while (head < na.size() && head < nb.size() && na[head] == nb[head]) ++head;
  size_t tail = 0;
  while (tail < na.size() - head && tail < nb.size() - head && na[na.size() - 1 - tail] == nb[nb.size() - 1 - tail])
    ++tail;
  std::vector<Edit> script(head, Edit::Same);
  ShortestEdits(std::vector<int>(na.begin() + qsizetype(head), na.end() - qsizetype(tail)),
                std::vector<int>(nb.begin() + qsizetype(head), nb.end() - qsizetype(tail)), script);
  script.insert(script.end(), tail, Edit::Same);

  QByteArray out = "--- " + (existed ? HeaderName(oldName) : oldName) + "\n+++ " + HeaderName("b/" + name) + "\n";
  const size_t context = 3;
  // Positions in a and b where each script entry starts.
  std::vector<size_t> posA(script.size() + 1), posB(script.size() + 1);
  for (size_t i = 0; i < script.size(); ++i) {
    posA[i + 1] = posA[i] + (script[i] != Edit::Insert);
    posB[i + 1] = posB[i] + (script[i] != Edit::Delete);
  }
  size_t i = 0;
  while (i < script.size()) {
    if (script[i] == Edit::Same) {
      ++i;
      continue;
    }
    // A hunk from the first change, joined with the next while the equal
    // lines between them are no more than twice the context.
    const size_t begin = i >= context ? i - context : 0;
    size_t end = i;
    while (true) {
      while (end < script.size() && script[end] != Edit::Same) ++end;
      size_t next = end;
      while (next < script.size() && script[next] == Edit::Same) ++next;
      if (next == script.size() || next - end > 2 * context) break;
      end = next;
    }
    end = std::min(script.size(), end + context);
    out += "@@ -" + Range(qsizetype(posA[begin]), qsizetype(posA[end] - posA[begin])) + " +" +
           Range(qsizetype(posB[begin]), qsizetype(posB[end] - posB[begin])) + " @@\n";
    for (size_t x = begin; x < end; ++x) {
      const Edit e = script[x];
      AppendLine(out, char(e), e == Edit::Insert ? b[posB[x]] : a[posA[x]]);
    }
    i = end;
  }
  return out;
}

}  // namespace hw
