#include "jet/JetDecode.h"

#include "jet/JetCodePages.h"

#include <algorithm>
#include <cstring>

namespace orvane::jet {

namespace {

uint16_t Get16(const uint8_t* at) {
  return static_cast<uint16_t>(at[0] | at[1] << 8);
}

uint32_t Get32(const uint8_t* at) {
  return Get16(at) | static_cast<uint32_t>(Get16(at + 2)) << 16;
}

uint64_t Get64(const uint8_t* at) {
  return Get32(at) | static_cast<uint64_t>(Get32(at + 4)) << 32;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | c >> 6));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | c >> 12));
    out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | c >> 18));
    out.push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Turns UTF-16 code units into UTF-8, pairing surrogates as they come.
class Utf16Sink {
 public:
  explicit Utf16Sink(std::string& out) : out_(out) {}
  ~Utf16Sink() { Flush(); }
  void Put(char16_t unit) {
    if (unit >= 0xDC00 && unit <= 0xDFFF && high_) {
      AppendUtf8(out_, 0x10000 + ((high_ - 0xD800) << 10) + (unit - 0xDC00));
      high_ = 0;
      return;
    }
    Flush();
    if (unit >= 0xD800 && unit <= 0xDBFF)
      high_ = unit;
    else
      AppendUtf8(out_, unit >= 0xDC00 && unit <= 0xDFFF ? 0xFFFD : unit);
  }

  // Ends a pending unpaired high surrogate.
  void Flush() {
    if (high_) AppendUtf8(out_, 0xFFFD);
    high_ = 0;
  }

 private:
  std::string& out_;
  char16_t high_ = 0;
};

// Plain UCS-2 text made only of code units below 0x80 into out, which then is UTF-8 of
// one byte a unit; false (out unspecified) when a unit is not.
bool AsciiFromUcs2(const uint8_t* bytes, size_t length, std::string& out) {
  out.resize(length / 2);
  for (size_t k = 0; k < out.size(); ++k) {
    if (bytes[2 * k] >= 0x80 || bytes[2 * k + 1] != 0) return false;
    out[k] = static_cast<char>(bytes[2 * k]);
  }
  return true;
}

}  // namespace

uint32_t ReadU32(const uint8_t* bytes) {
  return Get32(bytes);
}

std::string TextFromJet4(const uint8_t* bytes, size_t length) {
  const bool packed = length >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE;
  // The usual texts of a board file are ASCII, which needs no conversion: compressed,
  // they are UTF-8 already; plain, every other byte is.
  const auto ascii = [](uint8_t b) { return b >= 0x01 && b < 0x80; };
  if (packed && std::all_of(bytes + 2, bytes + length, ascii))
    return std::string(reinterpret_cast<const char*>(bytes + 2), length - 2);
  std::string out;
  if (!packed && AsciiFromUcs2(bytes, length, out)) return out;
  out.clear();
  out.reserve(length);
  Utf16Sink sink(out);
  if (packed) {
    bool compressed = true;
    for (size_t i = 2; i < length;) {
      if (compressed && bytes[i] >= 0x01 && bytes[i] < 0x80) {
        // A run of ASCII, the usual content of a board file, is already UTF-8.
        sink.Flush();
        const size_t start = i;
        while (i < length && bytes[i] >= 0x01 && bytes[i] < 0x80) ++i;
        out.append(reinterpret_cast<const char*>(bytes + start), i - start);
      } else if (bytes[i] == 0x00) {
        compressed = !compressed;
        ++i;
      } else if (compressed) {
        sink.Put(bytes[i++]);
      } else if (i + 1 < length) {
        sink.Put(static_cast<char16_t>(Get16(bytes + i)));
        i += 2;
      } else {
        break;
      }
    }
  } else {
    for (size_t i = 0; i + 1 < length; i += 2) sink.Put(static_cast<char16_t>(Get16(bytes + i)));
  }
  sink.Flush();  // before out is returned: a high surrogate at the end is a U+FFFD too
  return out;
}

std::string TextFromCodePage(uint16_t codePage, const uint8_t* bytes, size_t length) {
  const char16_t* high = HighCharacters(codePage);
  std::string out;
  out.reserve(length);
  for (size_t i = 0; i < length; ++i) {
    const uint8_t b = bytes[i];
    const char16_t c = b < 0x80 ? b : high ? high[b - 0x80] : 0;
    AppendUtf8(out, c ? c : 0xFFFD);
  }
  return out;
}

std::string TextFromCodePage1252(const uint8_t* bytes, size_t length) {
  return TextFromCodePage(1252, bytes, length);
}

bool KnownCodePage(uint16_t codePage) {
  return HighCharacters(codePage) != nullptr;
}

std::optional<double> NumberFromJet(ColumnType type, const uint8_t* bytes, size_t length) {
  const auto need = [&](size_t size) { return length >= size; };
  switch (type) {
    case ColumnType::Byte:
      if (need(1)) return bytes[0];
      break;
    case ColumnType::Integer:
      if (need(2)) return static_cast<int16_t>(Get16(bytes));
      break;
    case ColumnType::Long:
    case ColumnType::Complex:
      if (need(4)) return static_cast<int32_t>(Get32(bytes));
      break;
    case ColumnType::BigInt:
      if (need(8)) return static_cast<double>(static_cast<int64_t>(Get64(bytes)));
      break;
    case ColumnType::Money:  // a count of ten-thousandths
      if (need(8)) return static_cast<double>(static_cast<int64_t>(Get64(bytes))) / 10000.0;
      break;
    case ColumnType::Single:
      if (need(4)) {
        const uint32_t bits = Get32(bytes);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
      }
      break;
    case ColumnType::Double:
    case ColumnType::DateTime:
      if (need(8)) {
        const uint64_t bits = Get64(bytes);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
      }
      break;
    default: break;
  }
  return std::nullopt;
}

bool IsNumberType(ColumnType type) {
  switch (type) {
    case ColumnType::Byte:
    case ColumnType::Integer:
    case ColumnType::Long:
    case ColumnType::Money:
    case ColumnType::Single:
    case ColumnType::Double:
    case ColumnType::DateTime:
    case ColumnType::Complex:
    case ColumnType::BigInt: return true;
    default: return false;
  }
}

}  // namespace orvane::jet
