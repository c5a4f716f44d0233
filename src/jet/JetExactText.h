#pragma once
// Stored Jet values as exact texts, for a person or a script reading any table: the forms
// `ovdtool dump` documents.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "model/Table.h"

namespace orvane::jet {

// The value as text:
// - Money: the amount with four decimals ("-12.3400");
// - DateTime: "YYYY-MM-DD HH:MM:SS", with ".mmm" when it has milliseconds; a value outside
//   the years 100 to 9999 as its number of days since 1899-12-30;
// - BigInt: the integer;
// - Numeric: the decimal with the column's scale ("-3.1400");
// - Guid: "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
// - ExtDate: "YYYY-MM-DD HH:MM:SS.fffffff";
// - Binary, BigBinary and Ole: the bytes in lower-case hexadecimal.
// nullopt when fewer bytes are given than the type needs.
std::optional<std::string> ExactText(ColumnType type, uint8_t scale, const uint8_t* bytes,
                                     size_t length);

}  // namespace orvane::jet
