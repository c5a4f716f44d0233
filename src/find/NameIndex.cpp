#include "find/NameIndex.h"

#include <algorithm>
#include <numeric>

#include "find/FindText.h"
#include "find/NaturalOrder.h"

namespace orvane {

NameIndex::NameIndex(std::vector<std::string> names) {
  std::erase(names, std::string());
  // Each name is folded once; the sort compares the folded texts, then the names' bytes,
  // which brings duplicates together.
  std::vector<std::string> folded(names.size());
  for (size_t i = 0; i < names.size(); ++i) folded[i] = UpperCase(names[i]);
  std::vector<size_t> order(names.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const int byFolded = NaturalCompareFolded(folded[a], folded[b]);
    return byFolded != 0 ? byFolded < 0 : names[a] < names[b];
  });

  names_.reserve(names.size());
  starts_.reserve(names.size());
  folded_.push_back('\n');
  for (const size_t i : order) {
    if (!names_.empty() && names_.back() == names[i]) continue;
    starts_.push_back(static_cast<uint32_t>(folded_.size()));
    folded_ += folded[i];
    folded_ += '\n';
    longest_ = std::max(longest_, folded[i].size());
    names_.push_back(std::move(names[i]));
  }
  CountBytes();
}

void NameIndex::CountBytes() {
  std::array<size_t, 256> lastName{};  // 1 + the last name counted for each byte
  for (size_t i = 0; i < starts_.size(); ++i) {
    ++beginWith_[static_cast<unsigned char>(folded_[starts_[i]])];
    for (size_t at = starts_[i]; folded_[at] != '\n'; ++at) {
      const auto byte = static_cast<unsigned char>(folded_[at]);
      if (lastName[byte] == i + 1) continue;
      lastName[byte] = i + 1;
      ++holding_[byte];
    }
  }
}

std::optional<NameIndex::Counts> NameIndex::KnownCounts(const std::string& folded) const {
  if (folded.empty()) return Counts{names_.size(), 0};
  if (folded.size() > 1) return std::nullopt;
  const auto byte = static_cast<unsigned char>(folded[0]);
  return Counts{beginWith_[byte], holding_[byte] - beginWith_[byte]};
}

size_t NameIndex::IndexAt(size_t offset) const {
  const auto next = std::upper_bound(starts_.begin(), starts_.end(), offset);
  return static_cast<size_t>(next - starts_.begin()) - 1;
}

MatchedNames NameIndex::Match(std::string_view text, size_t limit) const {
  const std::string wanted = UpperCase(text);
  // A name never holds a newline, so a text with one (or longer than every name) matches
  // nothing; the search would otherwise run across names.
  if (wanted.size() > longest_ || wanted.find('\n') != std::string::npos) return {};
  const std::optional<Counts> known = KnownCounts(wanted);
  std::vector<size_t> beginning, inside;
  Counts found;
  const auto listedAll = [&] {
    const size_t beginnings = std::min(limit, known->beginning);
    return beginning.size() >= beginnings &&
           inside.size() >= std::min(limit - beginnings, known->inside);
  };
  size_t from = 1;
  while (from < folded_.size() && !(known && listedAll())) {
    const size_t at = folded_.find(wanted, from);
    if (at == std::string::npos) break;
    const bool begins = folded_[at - 1] == '\n';
    auto& group = begins ? beginning : inside;
    if (group.size() < limit) group.push_back(IndexAt(at));
    ++(begins ? found.beginning : found.inside);
    // On to the next name; names are short, and the text ends with a newline.
    size_t end = at + wanted.size();
    while (folded_[end] != '\n') ++end;
    from = end + 1;
  }
  if (known) found = *known;
  MatchedNames matches;
  for (const size_t i : beginning) matches.names.push_back(names_[i]);
  for (size_t k = 0; k < inside.size() && matches.names.size() < limit; ++k)
    matches.names.push_back(names_[inside[k]]);
  matches.more = found.beginning + found.inside - matches.names.size();
  return matches;
}

}  // namespace orvane
