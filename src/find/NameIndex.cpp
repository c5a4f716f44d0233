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
  if (names_.size() >= kPairIndexFrom) pairs_ = PairIndex(folded_, starts_);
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

std::string_view NameIndex::FoldedName(size_t i) const {
  const size_t end = i + 1 < starts_.size() ? starts_[i + 1] : folded_.size();
  return std::string_view(folded_).substr(starts_[i], end - 1 - starts_[i]);
}

// The names found so far: the first of each group, and how many of each.
class NameIndex::Collector {
 public:
  explicit Collector(size_t limit) : limit_(limit) {}

  void Add(size_t index, bool begins) {
    auto& group = begins ? beginning_ : inside_;
    if (group.size() < limit_) group.push_back(index);
    ++(begins ? counts_.beginning : counts_.inside);
  }

  // Whether the names to list are all found, when the counts are known.
  bool ListedAll(const Counts& known) const {
    const size_t beginnings = std::min(limit_, known.beginning);
    return beginning_.size() >= beginnings &&
           inside_.size() >= std::min(limit_ - beginnings, known.inside);
  }

  MatchedNames Result(const std::vector<std::string>& names, const Counts& counts) const {
    MatchedNames matches;
    for (const size_t i : beginning_) matches.names.push_back(names[i]);
    for (size_t k = 0; k < inside_.size() && matches.names.size() < limit_; ++k)
      matches.names.push_back(names[inside_[k]]);
    matches.more = counts.beginning + counts.inside - matches.names.size();
    return matches;
  }

  const Counts& Found() const { return counts_; }

 private:
  size_t limit_;
  std::vector<size_t> beginning_, inside_;
  Counts counts_;
};

// One search through the joined names; with known counts it stops once the names to list
// are found.
void NameIndex::ScanText(const std::string& wanted, Collector& found, const Counts* known) const {
  size_t from = 1;
  while (from < folded_.size() && !(known && found.ListedAll(*known))) {
    const size_t at = folded_.find(wanted, from);
    if (at == std::string::npos) break;
    found.Add(IndexAt(at), folded_[at - 1] == '\n');
    // On to the next name; names are short, and the text ends with a newline.
    size_t end = at + wanted.size();
    while (folded_[end] != '\n') ++end;
    from = end + 1;
  }
}

void NameIndex::TestCandidates(const std::string& wanted, Collector& found) const {
  for (const uint32_t i : pairs_.Candidates(wanted)) {
    const size_t at = FoldedName(i).find(wanted);
    if (at != std::string_view::npos) found.Add(i, at == 0);
  }
}

MatchedNames NameIndex::Match(std::string_view text, size_t limit) const {
  const std::string wanted = UpperCase(text);
  // A name never holds a newline, so a text with one (or longer than every name) matches
  // nothing; the search would otherwise run across names.
  if (wanted.size() > longest_ || wanted.find('\n') != std::string::npos) return {};
  Collector found(limit);
  if (const std::optional<Counts> known = KnownCounts(wanted)) {
    ScanText(wanted, found, &*known);
    return found.Result(names_, *known);
  }
  if (pairs_.Empty())
    ScanText(wanted, found, nullptr);
  else
    TestCandidates(wanted, found);
  return found.Result(names_, found.Found());
}

}  // namespace orvane
