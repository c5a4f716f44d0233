#pragma once
// Lines of CSV text (RFC 4180) for the lists and the report.

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// A field as CSV writes it: as it is, or in double quotes (quotes inside doubled) when it
// holds a comma, a quote or a line break, or is empty.
std::string CsvField(std::string_view text);

// The fields joined by commas, ended by a line feed.
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace orvane
