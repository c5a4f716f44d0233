#pragma once
// Decoding of stored Jet values from their bytes, with no library and no locale.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "model/Table.h"

namespace orvane::jet {

// The little-endian 32-bit number at bytes.
uint32_t ReadU32(const uint8_t* bytes);

// Jet 4 text as UTF-8: the compressed form (FF FE first; one byte per character, a 0x00
// byte switching between one- and two-byte characters) or else UTF-16 little-endian.
// Unpaired surrogates become U+FFFD; a trailing odd byte is dropped.
std::string TextFromJet4(const uint8_t* bytes, size_t length);

// Jet 3 text in the given Windows code page as UTF-8; a byte the code page has no
// character for becomes U+FFFD.
std::string TextFromCodePage(uint16_t codePage, const uint8_t* bytes, size_t length);
std::string TextFromCodePage1252(const uint8_t* bytes, size_t length);

// Whether TextFromCodePage knows the code page.
bool KnownCodePage(uint16_t codePage);

// The number a fixed-size value of the given type holds (Byte, Integer, Long, Money,
// Single, Double, DateTime, Complex exactly, BigInt to a double's precision); nullopt when
// fewer bytes are given than the type needs or the type is not one of these.
std::optional<double> NumberFromJet(ColumnType type, const uint8_t* bytes, size_t length);

// Whether NumberFromJet decodes the type.
bool IsNumberType(ColumnType type);

}  // namespace orvane::jet
