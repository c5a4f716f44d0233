#pragma once
// What page 0 of a Jet file says beyond its version: the code page of Jet 3 text, and
// whether the file is encrypted. Most of the header is masked with a fixed RC4 key.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/Result.h"
#include "reader/JetFileCheck.h"

namespace orvane::jet {

struct JetHeader {
  uint16_t codePage = 1252;  // of Jet 3 text; Jet 4 and later store text as Unicode
  uint32_t databaseKey = 0;  // not 0: every page after the first is RC4-encoded with it
};

// The header of the file whose bytes begin with page0 (a whole page). An Error for a file
// that cannot be opened without a password: a Jet 4 database password, or the Office
// encryption of Access 2007 and later.
Result<JetHeader> ReadJetHeader(std::string_view page0, const JetFileInfo& file);

// Decodes in place the pages of a file whose header names a database key: each page after
// the first is RC4-encoded with the key XOR its page number.
void DecodePages(std::string& bytes, const JetFileInfo& file, uint32_t databaseKey);

// RC4 applied in place to bytes with the given key.
void Rc4(std::string_view key, char* bytes, size_t length);

}  // namespace orvane::jet
