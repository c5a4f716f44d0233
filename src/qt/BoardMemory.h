#pragma once
// What the program remembers of the boards it showed, in the user's settings of the
// program: the recent files, and for each board file (known by its path, size and time)
// the unit the user gave it and the view it was left in.

#include <QStringList>
#include <optional>
#include <string>

#include "model/FileFrame.h"
#include "view/ViewPlace.h"

namespace orvane {

inline constexpr int kRecentFiles = 8;

// The board files opened last, most recent first, at most kRecentFiles; paths in the file
// system's encoding.
std::vector<std::string> RecentFiles();
void AddRecentFile(const std::string& path);

// The unit given to the board file at path; File when none was given.
LengthUnit RememberedUnit(const std::string& path);
void RememberUnit(const std::string& path, LengthUnit unit);

// The view the board file at path was left in, when the file is the same one (its size and
// time unchanged).
std::optional<ViewPlace> RememberedPlace(const std::string& path);
void RememberPlace(const std::string& path, const ViewPlace& place);

}  // namespace orvane
