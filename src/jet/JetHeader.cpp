#include "jet/JetHeader.h"

#include <array>
#include <cstring>
#include <utility>

#include "jet/JetImage.h"

namespace orvane::jet {

namespace {

constexpr char kHeaderKey[] = "\xC7\xDA\x39\x6B";
constexpr size_t kMaskedAt = 0x18;
constexpr size_t kCodePageAt = 0x3C, kDatabaseKeyAt = 0x3E, kPasswordAt = 0x42;
constexpr size_t kCreationDateAt = 0x72;
// Access 2007 and later: the length of the Office encryption's description.
constexpr size_t kOfficeEncryptionAt = 0x299;

std::string Unmasked(std::string_view page0, bool jet3) {
  std::string head(page0.substr(0, kMaskedAt + 128));
  Rc4(std::string_view(kHeaderKey, 4), head.data() + kMaskedAt, jet3 ? 126 : 128);
  return head;
}

// A Jet 4 password is masked with the creation date's whole days; an empty one is all
// mask.
bool HasJet4Password(const std::string& head) {
  double date = 0;
  std::memcpy(&date, head.data() + kCreationDateAt, sizeof date);
  const auto days =
      static_cast<uint32_t>(static_cast<int32_t>(date >= -2e9 && date <= 2e9 ? date : 0));
  for (size_t i = 0; i < 40; ++i) {
    const auto mask = static_cast<char>(days >> (8 * (i % 4)) & 0xFF);
    if ((head[kPasswordAt + i] ^ mask) != 0) return true;
  }
  return false;
}

bool HasJet3Password(const std::string& head) {
  for (size_t i = 0; i < 20; ++i)
    if (head[kPasswordAt + i] != 0) return true;
  return false;
}

Error Encrypted(const std::string& kind) {
  return Error{"the file is encrypted (" + kind +
               "): password-protected files cannot be opened; remove the password in Access "
               "and open the file again"};
}

}  // namespace

void Rc4(std::string_view key, char* bytes, size_t length) {
  std::array<uint8_t, 256> s{};
  for (size_t i = 0; i < 256; ++i) s[i] = static_cast<uint8_t>(i);
  for (size_t i = 0, j = 0; i < 256; ++i) {
    j = (j + s[i] + static_cast<uint8_t>(key[i % key.size()])) & 0xFF;
    std::swap(s[i], s[j]);
  }
  for (size_t n = 0, i = 0, j = 0; n < length; ++n) {
    i = (i + 1) & 0xFF;
    j = (j + s[i]) & 0xFF;
    std::swap(s[i], s[j]);
    bytes[n] = static_cast<char>(static_cast<uint8_t>(bytes[n]) ^ s[(s[i] + s[j]) & 0xFF]);
  }
}

Result<JetHeader> ReadJetHeader(std::string_view page0, const JetFileInfo& file) {
  const bool jet3 = file.version == 0;
  const std::string head = Unmasked(page0, jet3);
  JetHeader header;
  header.codePage = static_cast<uint16_t>(U16At(head, kCodePageAt));
  header.databaseKey = U32At(head, kDatabaseKeyAt);
  // Access 2007 and later encrypt with Office encryption, never with the Jet database key.
  if (file.version >= 2 && (U16At(page0, kOfficeEncryptionAt) != 0 || header.databaseKey != 0))
    return Encrypted("Office encryption of Access 2007 or later");
  if (file.version == 1 && HasJet4Password(head)) return Encrypted("a Jet 4 database password");
  if (jet3 && HasJet3Password(head)) return Encrypted("a Jet 3 database password");
  return header;
}

void DecodePages(std::string& bytes, const JetFileInfo& file, uint32_t databaseKey) {
  for (uint64_t n = 1; n < file.pageCount; ++n) {
    const uint32_t key = databaseKey ^ static_cast<uint32_t>(n);
    const char k[4] = {static_cast<char>(key & 0xFF), static_cast<char>(key >> 8 & 0xFF),
                       static_cast<char>(key >> 16 & 0xFF), static_cast<char>(key >> 24)};
    Rc4(std::string_view(k, 4), bytes.data() + n * file.pageSize, file.pageSize);
  }
}

}  // namespace orvane::jet
