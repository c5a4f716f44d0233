#include "jet/JetExactText.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace orvane::jet {

namespace {

uint64_t Get(const uint8_t* at, size_t bytes) {
  uint64_t v = 0;
  for (size_t i = bytes; i-- > 0;) v = v << 8 | at[i];
  return v;
}

std::string Hex(const uint8_t* bytes, size_t length) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(2 * length);
  for (size_t i = 0; i < length; ++i) {
    out.push_back(kDigits[bytes[i] >> 4]);
    out.push_back(kDigits[bytes[i] & 15]);
  }
  return out;
}

// A number of up to 128 bits, as four 32-bit words, the most significant first, as
// decimal digits with `scale` of them after a point.
std::string Scaled(uint32_t words[4], bool negative, unsigned scale) {
  std::string digits;
  const auto zero = [&] { return !words[0] && !words[1] && !words[2] && !words[3]; };
  do {
    uint64_t remainder = 0;
    for (size_t i = 0; i < 4; ++i) {
      const uint64_t part = remainder << 32 | words[i];
      words[i] = static_cast<uint32_t>(part / 10);
      remainder = part % 10;
    }
    digits.insert(digits.begin(), static_cast<char>('0' + remainder));
  } while (!zero());
  if (digits.size() <= scale) digits.insert(0, scale + 1 - digits.size(), '0');
  const size_t point = digits.size() - scale;
  std::string out = negative ? "-" : "";
  out.append(digits, 0, point);
  if (scale > 0) out.append(".").append(digits, point, scale);
  return out;
}

// The civil date of a count of days since 1970-01-01 (Howard Hinnant's algorithm).
void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
}

std::string DateText(int64_t days, uint64_t unitsOfDay, uint64_t unitsPerSecond, int digits) {
  int64_t y = 0;
  unsigned m = 0, d = 0;
  CivilFromDays(days, y, m, d);
  const uint64_t seconds = unitsOfDay / unitsPerSecond, fraction = unitsOfDay % unitsPerSecond;
  char text[64];
  std::snprintf(text, sizeof text, "%04lld-%02u-%02u %02u:%02u:%02u", static_cast<long long>(y), m,
                d, static_cast<unsigned>(seconds / 3600), static_cast<unsigned>(seconds / 60 % 60),
                static_cast<unsigned>(seconds % 60));
  std::string out = text;
  if (digits > 0 && (fraction != 0 || digits == 7)) {
    std::snprintf(text, sizeof text, ".%0*llu", digits, static_cast<unsigned long long>(fraction));
    out += text;
  }
  return out;
}

// Days since 1899-12-30, the fraction the time of day; before that day the fraction still
// counts forward from midnight (-1.25 is 1899-12-29 06:00).
std::string DateTimeText(double days) {
  if (!std::isfinite(days) || std::fabs(days) > 2958465.0 || days < -657434.0) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", days);
    return text;
  }
  constexpr int64_t kMsPerDay = 86400000, kDaysFrom1970 = -25569;
  double whole = std::trunc(days);
  const double fraction = std::fabs(days - whole);
  auto ms = static_cast<int64_t>(std::llround(fraction * kMsPerDay));
  if (ms >= kMsPerDay) {
    ms -= kMsPerDay;
    whole += days < 0 ? -1 : 1;
  }
  return DateText(static_cast<int64_t>(whole) + kDaysFrom1970, static_cast<uint64_t>(ms), 1000, 3);
}

// 42 bytes of ASCII: days since 0001-01-01 (19 digits), ':', seconds of the day (12
// digits), 100-ns units (7 digits), then ":7".
std::optional<std::string> ExtDateText(const uint8_t* bytes, size_t length) {
  if (length < 39) return std::nullopt;
  const auto number = [&](size_t at, size_t n, uint64_t& out) {
    out = 0;
    for (size_t i = at; i < at + n; ++i) {
      if (bytes[i] < '0' || bytes[i] > '9') return false;
      out = out * 10 + (bytes[i] - '0');
    }
    return true;
  };
  uint64_t days = 0, seconds = 0, units = 0;
  if (!number(0, 19, days) || bytes[19] != ':' || !number(20, 12, seconds) ||
      !number(32, 7, units) || days > 3652058 || seconds >= 86400)
    return std::string(reinterpret_cast<const char*>(bytes),
                       strnlen(reinterpret_cast<const char*>(bytes), length));
  constexpr int64_t kDaysTo1970 = 719162;
  return DateText(static_cast<int64_t>(days) - kDaysTo1970, seconds * 10000000 + units, 10000000,
                  7);
}

std::string GuidText(const uint8_t* b) {
  char text[40];
  std::snprintf(text, sizeof text, "{%08llX-%04llX-%04llX-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned long long>(Get(b, 4)),
                static_cast<unsigned long long>(Get(b + 4, 2)),
                static_cast<unsigned long long>(Get(b + 6, 2)), b[8], b[9], b[10], b[11], b[12],
                b[13], b[14], b[15]);
  return text;
}

// A sign byte, then four 32-bit little-endian words, the most significant first.
std::string NumericText(const uint8_t* b, uint8_t scale) {
  uint32_t words[4];
  for (size_t i = 0; i < 4; ++i) words[i] = static_cast<uint32_t>(Get(b + 1 + 4 * i, 4));
  const bool zero = !words[0] && !words[1] && !words[2] && !words[3];
  return Scaled(words, (b[0] & 0x80) != 0 && !zero, scale > 38 ? 38 : scale);
}

}  // namespace

std::optional<std::string> ExactText(ColumnType type, uint8_t scale, const uint8_t* bytes,
                                     size_t length) {
  const auto need = [&](size_t n) { return length >= n; };
  switch (type) {
    case ColumnType::Money: {
      if (!need(8)) return std::nullopt;
      const uint64_t bits = Get(bytes, 8);
      const bool negative = (bits >> 63) != 0;
      const uint64_t magnitude = negative ? ~bits + 1 : bits;
      uint32_t words[4] = {0, 0, static_cast<uint32_t>(magnitude >> 32),
                           static_cast<uint32_t>(magnitude)};
      return Scaled(words, negative, 4);
    }
    case ColumnType::DateTime: {
      if (!need(8)) return std::nullopt;
      const uint64_t bits = Get(bytes, 8);
      double days;
      std::memcpy(&days, &bits, sizeof days);
      return DateTimeText(days);
    }
    case ColumnType::BigInt:
      if (!need(8)) return std::nullopt;
      return std::to_string(static_cast<int64_t>(Get(bytes, 8)));
    case ColumnType::Numeric:
      if (!need(17)) return std::nullopt;
      return NumericText(bytes, scale);
    case ColumnType::Guid:
      if (!need(16)) return std::nullopt;
      return GuidText(bytes);
    case ColumnType::ExtDate: return ExtDateText(bytes, length);
    default: return Hex(bytes, length);
  }
}

}  // namespace orvane::jet
