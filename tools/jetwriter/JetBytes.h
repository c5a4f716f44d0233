#pragma once
// Little-endian stores into byte buffers, the only byte order of a Jet file.

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace orvane::jet {

inline constexpr size_t kPageSize = 4096;
using Page = std::array<uint8_t, kPageSize>;
using Bytes = std::vector<uint8_t>;

inline void Put16(uint8_t* at, uint32_t value) {
  at[0] = static_cast<uint8_t>(value);
  at[1] = static_cast<uint8_t>(value >> 8);
}

inline void Put32(uint8_t* at, uint32_t value) {
  Put16(at, value & 0xFFFF);
  Put16(at + 2, value >> 16);
}

inline void PutDouble(uint8_t* at, double value) {
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  Put32(at, static_cast<uint32_t>(bits));
  Put32(at + 4, static_cast<uint32_t>(bits >> 32));
}

inline void Append16(Bytes& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

inline void Append32(Bytes& out, uint32_t value) {
  Append16(out, value & 0xFFFF);
  Append16(out, value >> 16);
}

}  // namespace orvane::jet
