#pragma once

// Sets of names for the passes that test thousands of constants and
// procedure names: a flat open-addressing table over shared copies of the
// caller's strings (or views of them). Adding a name allocates nothing but
// the table, and a lookup builds no key: the case-blind set hashes and
// compares the units as UpperCase would turn them, and a name can be looked
// up in parts (a window's prefix and a constant) without joining them.

#include <QString>
#include <QStringView>
#include <cstring>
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
    const quint64 h = HashOf({name});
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
    return slots_[Probe(HashOf(parts), parts)].index != 0;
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
  // Hashes the units four at a time, whatever parts they come in, so a
  // name hashes the same whole or split anywhere. The case-blind set clears
  // bit 5 of every unit: units UpperCase makes equal stay equal (a letter
  // and its upper case differ in that bit only), and the few other units it
  // joins only share a hash.
  class Hasher {
   public:
    void Add(QStringView text) {
      const char16_t* s = text.utf16();
      const qsizetype n = text.size();
      qsizetype i = 0;
      while (pending_ != 0 && i < n) AddUnit(s[i++]);
      for (; i + 4 <= n; i += 4) {
        quint64 w;
        std::memcpy(&w, s + i, sizeof w);
        AddWord(w & kWordFold);
      }
      while (i < n) AddUnit(s[i++]);
      length_ += quint64(n);
    }
    quint64 Finish() {
      if (pending_) AddWord(word_);
      quint64 h = h_ ^ length_;
      h ^= h >> 33;
      h *= 0xff51afd7ed558ccdULL;
      return h ^ (h >> 33);
    }

   private:
    static constexpr quint64 kWordFold = kIgnoreCase ? 0xFFDFFFDFFFDFFFDFULL : ~0ULL;
    void AddUnit(char16_t u) {
      word_ |= quint64(u & quint16(kWordFold)) << (16 * pending_);
      if (++pending_ == 4) {
        AddWord(word_);
        word_ = 0;
        pending_ = 0;
      }
    }
    void AddWord(quint64 w) {
      h_ = (h_ ^ w) * 0x9E3779B97F4A7C15ULL;
      h_ ^= h_ >> 32;
    }
    quint64 h_ = 0xcbf29ce484222325ULL, word_ = 0, length_ = 0;
    int pending_ = 0;
  };
  static quint64 HashOf(std::initializer_list<QStringView> parts) {
    Hasher h;
    for (QStringView part : parts) h.Add(part);
    return h.Finish();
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
  // A slot keeps the low half of its name's hash, which holds every bit a
  // table of up to 2^32 slots indexes by: names are not hashed again.
  void Rehash(qsizetype expected) {
    qsizetype capacity = 16;
    while (capacity < 2 * expected) capacity *= 2;
    std::vector<Slot> old(capacity, Slot{});
    old.swap(slots_);
    const qsizetype mask = capacity - 1;
    for (const Slot& s : old) {
      if (!s.index) continue;
      qsizetype i = qsizetype(s.hash) & mask;
      while (slots_[i].index) i = (i + 1) & mask;
      slots_[i] = s;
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
