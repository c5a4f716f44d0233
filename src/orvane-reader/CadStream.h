#pragma once
// The reader's way into CAD files: a GenCAD or IPC-D-356 file, known by its content, is
// read by the CAD readers instead of as a Jet file, into the same stream of tables.

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// The reader stream of the file of these bytes, named name in messages, when its content
// is that of a CAD file (its tables, or the error record of what is wrong with it);
// nullopt for any other file.
std::optional<std::string> CadReaderStream(std::string_view bytes, const std::string& name);

}  // namespace orvane
