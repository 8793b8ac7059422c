/*
 * Computes the 64-bit XXH64 fingerprint. Inputs of 32 bytes or more go through four lanes, which
 * are then merged; the length is added, the leftover 8-, 4- and 1-byte pieces are folded in, and a
 * final mix follows. Reads are little-endian on every host, so the same bytes give the same hash
 * on any machine.
 */
#include "core/contenthash.h"

#include <QtEndian>
#include <cstring>

namespace hw {
namespace {

constexpr std::uint64_t kP1 = 11400714785074694791ULL;
constexpr std::uint64_t kP2 = 14029467366897019727ULL;
constexpr std::uint64_t kP3 = 1609587929392839161ULL;
constexpr std::uint64_t kP4 = 9650029242287828579ULL;
constexpr std::uint64_t kP5 = 2870177450012600261ULL;

inline std::uint64_t Rotl(std::uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }
inline std::uint64_t Read64(const char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return qFromLittleEndian(v);
}
inline std::uint32_t Read32(const char* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return qFromLittleEndian(v);
}
inline std::uint64_t Round(std::uint64_t acc, std::uint64_t input) { return Rotl(acc + input * kP2, 31) * kP1; }
inline std::uint64_t Merge(std::uint64_t acc, std::uint64_t v) { return (acc ^ Round(0, v)) * kP1 + kP4; }

}  // namespace

std::uint64_t Xxh64(const char* p, std::size_t size, std::uint64_t seed) {
  const char* const end = p + size;
  std::uint64_t h;
  if (size >= 32) {
    std::uint64_t v1 = seed + kP1 + kP2, v2 = seed + kP2, v3 = seed, v4 = seed - kP1;
    // limit is the last start of a full 32-byte stripe. For size 70 the stripes start at 0 and 32,
    // leaving 6 bytes: one 4-byte read and two single bytes.
    const char* const limit = end - 32;
    do {
      v1 = Round(v1, Read64(p));
      v2 = Round(v2, Read64(p + 8));
      v3 = Round(v3, Read64(p + 16));
      v4 = Round(v4, Read64(p + 24));
      p += 32;
    } while (p <= limit);
    h = Rotl(v1, 1) + Rotl(v2, 7) + Rotl(v3, 12) + Rotl(v4, 18);
    h = Merge(Merge(Merge(Merge(h, v1), v2), v3), v4);
  } else {
    // Inputs under 32 bytes skip the lanes; size 0 still goes through the final mix.
    h = seed + kP5;
  }
  h += size;
  for (; p + 8 <= end; p += 8) h = Rotl(h ^ Round(0, Read64(p)), 27) * kP1 + kP4;
  if (p + 4 <= end) {
    h = Rotl(h ^ (std::uint64_t(Read32(p)) * kP1), 23) * kP2 + kP3;
    p += 4;
  }
  for (; p < end; ++p) h = Rotl(h ^ (std::uint64_t(static_cast<unsigned char>(*p)) * kP5), 11) * kP1;
  h ^= h >> 33;
  h *= kP2;
  h ^= h >> 29;
  h *= kP3;
  h ^= h >> 32;
  return h;
}

QByteArray ContentHash(const QByteArray& bytes) {
  // Stored big-endian so byte 0 is the most significant.
  const std::uint64_t h = qToBigEndian(Xxh64(bytes.constData(), std::size_t(bytes.size())));
  return QByteArray(reinterpret_cast<const char*>(&h), 8);
}

}  // namespace hw
