#pragma once

// Sets of names for the passes that test thousands of constants and
// procedure names: a flat open-addressing table over shared copies of the
// caller's strings (or views of them). Adding a name allocates nothing but
// the table, and a lookup builds no key: the case-blind set hashes and
// compares the units as UpperCase would turn them, and a name can be looked
// up in parts (a window's prefix and a constant) without joining them.

#include <QString>
#include <QStringView>
#include <initializer_list>
#include <vector>

#include "core/textops.h"

namespace hw {

template <bool kIgnoreCase>
class BasicNameSet {
 public:
  BasicNameSet() = default;
  explicit BasicNameSet(qsizetype expected) { reserve(expected); }
  BasicNameSet(std::initializer_list<QString> names) {
    reserve(qsizetype(names.size()));
    for (const QString& n : names) insert(n);
  }

  void reserve(qsizetype expected) {
    names_.reserve(expected);
    if (2 * expected > qsizetype(slots_.size())) Rehash(expected);
  }

  // Adds a shared copy of the name; false when an equal name is present.
  bool insert(const QString& name) {
    if (!insertView(name)) return false;
    kept_.push_back(name);  // shares the bytes the view points at
    return true;
  }
  // Adds the name without a copy: its text must outlive the set unchanged.
  bool insertView(QStringView name) {
    if (2 * (names_.size() + 1) > slots_.size()) Rehash(qsizetype(names_.size()) + 1);
    const quint64 h = Finish(Mix(kSeed, name));
    const qsizetype slot = Probe(h, {name});
    if (slots_[slot].index) return false;
    names_.push_back(name);
    slots_[slot] = Slot{quint32(h), quint32(names_.size())};
    return true;
  }

  bool contains(QStringView name) const { return containsJoined({name}); }
  // Whether prefix followed by name is in the set.
  bool contains(QStringView prefix, QStringView name) const { return containsJoined({prefix, name}); }
  // Whether the parts one after the other make a name of the set.
  bool containsJoined(std::initializer_list<QStringView> parts) const {
    if (names_.empty()) return false;
    quint64 h = kSeed;
    for (QStringView part : parts) h = Mix(h, part);
    return slots_[Probe(Finish(h), parts)].index != 0;
  }

  qsizetype size() const { return qsizetype(names_.size()); }
  // The names in the order they were added.
  const std::vector<QStringView>& views() const { return names_; }
  bool isEmpty() const { return names_.empty(); }

 private:
  struct Slot {
    quint32 hash = 0;
    quint32 index = 0;  // 1-based into names_; 0 for an empty slot
  };
  static constexpr quint64 kSeed = 0xcbf29ce484222325ULL;

  static char16_t Unit(char16_t u) {
    if constexpr (kIgnoreCase) return UpperChar16(u);
    return u;
  }
  static quint64 Mix(quint64 h, QStringView text) {
    const char16_t* s = text.utf16();
    for (qsizetype i = 0, n = text.size(); i < n; ++i) h = (h ^ Unit(s[i])) * 0x100000001b3ULL;
    return h;
  }
  static quint64 Finish(quint64 h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    return h ^ (h >> 33);
  }
  static bool Same(QStringView a, QStringView b) {
    if constexpr (kIgnoreCase) return SameUpper(a, b);
    return a == b;
  }
  // The slot holding the joined parts, or the empty slot where they would go.
  qsizetype Probe(quint64 h, std::initializer_list<QStringView> parts) const {
    const qsizetype mask = qsizetype(slots_.size()) - 1;
    qsizetype total = 0;
    for (QStringView part : parts) total += part.size();
    for (qsizetype i = qsizetype(h) & mask;; i = (i + 1) & mask) {
      const Slot& s = slots_[i];
      if (!s.index) return i;
      if (s.hash != quint32(h)) continue;
      const QStringView stored = names_[s.index - 1];
      if (stored.size() != total) continue;
      qsizetype at = 0;
      bool same = true;
      for (QStringView part : parts) {
        if (!(same = Same(stored.mid(at, part.size()), part))) break;
        at += part.size();
      }
      if (same) return i;
    }
  }
  void Rehash(qsizetype expected) {
    qsizetype capacity = 16;
    while (capacity < 2 * expected) capacity *= 2;
    slots_.assign(capacity, Slot{});
    const qsizetype mask = capacity - 1;
    for (size_t k = 0; k < names_.size(); ++k) {
      const quint64 h = Finish(Mix(kSeed, names_[k]));
      qsizetype i = qsizetype(h) & mask;
      while (slots_[i].index) i = (i + 1) & mask;
      slots_[i] = Slot{quint32(h), quint32(k + 1)};
    }
  }

  std::vector<QStringView> names_;
  std::vector<QString> kept_;
  std::vector<Slot> slots_;
};

// Names compared as PureBasic does, ignoring letter case.
using NameSet = BasicNameSet<true>;
// Names compared exactly.
using ExactNameSet = BasicNameSet<false>;

}  // namespace hw
