#pragma once
// A fast fingerprint of a file's bytes (64-bit xxHash, XXH64), for telling
// whether a file changed since a run wrote it. Not for security: it only has
// to differ when the bytes differ, which it does but for a chance of 2^-64.

#include <QByteArray>
#include <cstdint>

namespace hw {

std::uint64_t Xxh64(const char* data, std::size_t size, std::uint64_t seed = 0);

// The fingerprint as 8 bytes, most significant first.
QByteArray ContentHash(const QByteArray& bytes);

}  // namespace hw
