#pragma once
// Readable failure messages for Qt's string types: GoogleTest would print
// QString and QByteArray as lists of raw bytes. Found by argument-dependent
// lookup, so they live in the global namespace beside the Qt types.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
  *os << '"';
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '\n') *os << "\\n";
    else if (c == '\r') *os << "\\r";
    else if (c == '\t') *os << "\\t";
    else if (c == '"' || c == '\\') *os << '\\' << c;
    else if (u < 0x20 || u == 0x7F) {
      static const char kHex[] = "0123456789ABCDEF";
      *os << "\\x" << kHex[u >> 4] << kHex[u & 15];
    } else *os << c;  // UTF-8 passes through
  }
  *os << '"';
}

inline void PrintTo(const QString& text, std::ostream* os) { PrintTo(text.toUtf8(), os); }

inline void PrintTo(const QStringList& list, std::ostream* os) {
  *os << '{';
  for (qsizetype i = 0; i < list.size(); ++i) {
    if (i) *os << ", ";
    PrintTo(list[i], os);
  }
  *os << '}';
}
