#pragma once
// Opening a CAD file by its content: which format its first bytes show, and reading it
// into a board, any fault becoming one message "FILE:LINE:COLUMN: what is wrong".

#include <optional>
#include <string>
#include <string_view>

#include "cad/CadBoard.h"
#include "model/Result.h"

namespace orvane {

// How many first bytes CadFormatOf needs.
inline constexpr size_t kCadHeadBytes = 16 * 1024;

// The CAD format the first bytes of a file show, or nullopt for any other file.
std::optional<CadFormat> CadFormatOf(std::string_view head);

// The board of a CAD file's bytes; name stands for the file in the message of a fault.
Result<CadBoard> ReadCadBytes(std::string_view bytes, const std::string& name);

// The CAD format of the file at path, or nullopt for any other file or one that cannot
// be read.
std::optional<CadFormat> CadFormatOfFile(const std::string& path);

// The board of the CAD file at path, its path in a fault's message.
Result<CadBoard> ReadCadFile(const std::string& path);

}  // namespace orvane
