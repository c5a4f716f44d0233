#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "find/FindCommands.h"
#include "find/FindCommon.h"
#include "find/FindText.h"
#include "probe/Highlights.h"
#include "render/Renderer.h"

namespace orvane {

namespace {

constexpr int kTermCount = 3;  // the dialog's three fields
using Terms = std::array<std::string, kTermCount>;

Terms AskNailTerms(Viewer& v) {
  FindDialogRequest request;
  request.caption = "Find Nail";
  request.example = "Please Input Nail Name e.g. ：" + FirstRecord(v.board.TopNails).Nail;
  request.fields = {"$", "$", "$"};
  request.names = NameList::Nails;
  Terms terms = v.shell.FindDialog(request);
  for (auto& term : terms) term = CleanAnswer(term);
  return terms;
}

// A field left at "$" or emptied asks for nothing, yet still takes part in the comparison.
bool IsBlankTerm(const std::string& term) {
  return term.empty() || term == "$";
}

// Marks nails whose name is one of the terms. The budget starts at the number of blank
// terms and every match spends one unit of it; a nail matched in an earlier pass matches
// again in a later one, in the colour of the budget it reaches.
class NailScan {
 public:
  NailScan(Viewer& v, const Terms& terms)
      : v_(v),
        terms_(terms),
        budget_(static_cast<int>(std::count_if(terms.begin(), terms.end(), IsBlankTerm))) {}

  void MarkSide(std::vector<NailRecord>& nails, std::string& highlights, bool top) {
    for (size_t k = 0; k < nails.size() && budget_ != kTermCount; ++k) {
      if (!Matches(nails[k])) continue;
      ++budget_;
      nails[k].Colour = v_.settings.TermColours[budget_];
      AppendHighlight(highlights, static_cast<int64_t>(k));
      if (!first_) first_ = FoundItem{top, k};
    }
  }

  std::optional<FoundItem> First() const { return first_; }

  // The non-blank terms, each once, that name no nail of either side. A term left
  // unmarked because the budget was spent still names a nail and is not missing.
  std::vector<std::string> Missing() const {
    std::vector<std::string> missing;
    for (size_t t = 0; t < terms_.size(); ++t) {
      if (matched_[t] || IsBlankTerm(terms_[t]) || Names(terms_[t], v_.board.TopNails) ||
          Names(terms_[t], v_.board.BottomNails))
        continue;
      AddOnce(missing, terms_[t]);
    }
    return missing;
  }

 private:
  // Whether the nail matches a term; every term it matches counts as found.
  bool Matches(const NailRecord& nail) {
    bool any = false;
    for (size_t t = 0; t < terms_.size(); ++t) {
      if (!NameMatches(nail.Nail, terms_[t])) continue;
      matched_[t] = true;
      any = true;
    }
    return any;
  }

  static bool Names(const std::string& term, const std::vector<NailRecord>& nails) {
    return std::any_of(nails.begin(), nails.end(),
                       [&](const NailRecord& n) { return NameMatches(n.Nail, term); });
  }

  Viewer& v_;
  const Terms& terms_;
  int budget_;
  std::array<bool, kTermCount> matched_{};
  std::optional<FoundItem> first_;
};

std::string NailStatus(const NailRecord& n) {
  return "Nail:" + n.Nail + " Net:" + n.NetName + " Type:" + n.Type + "  Grid:" + n.Grid;
}

}  // namespace

void FindNail(Viewer& v) {
  FindNailsNamed(v, AskNailTerms(v));
}

void FindNailsNamed(Viewer& v, const Terms& terms) {
  NailScan scan(v, terms);
  ClearAllHighlights(v);  // even when every term is blank
  // Three passes, so that a single nail can take every unit of the budget.
  for (int pass = 0; pass < 3; ++pass) {
    scan.MarkSide(v.board.TopNails, v.marks.TopNailHighlights, true);
    scan.MarkSide(v.board.BottomNails, v.marks.BottomNailHighlights, false);
  }
  const std::optional<FoundItem> first = scan.First();
  const std::string notFound = NotFoundNote("Nail: ", scan.Missing());
  if (!first) {
    if (!notFound.empty()) ShowStatus(v, notFound);
    RedrawBoard(v);
    return;
  }
  const NailRecord& found = (first->top ? v.board.TopNails : v.board.BottomNails)[first->index];
  const std::string readout = NailStatus(found);
  TurnAndZoomToFind(v, first->top);
  SetFindStatus(v, {readout, notFound});
  CentreOn(v, found.X, found.Y);  // where the turn and zoom have moved it
}

void FindNailsAt(Viewer& v, bool top, const std::vector<uint32_t>& indices) {
  auto& nails = top ? v.board.TopNails : v.board.BottomNails;
  std::vector<uint32_t> marked;
  for (const uint32_t i : indices)
    if (i < nails.size()) marked.push_back(i);
  if (marked.empty()) return;
  ClearAllHighlights(v);
  // As a find of as many terms: the budget starts at the blank terms and rises by one per
  // nail, past three round the colours again.
  int budget = kTermCount - static_cast<int>(std::min<size_t>(marked.size(), kTermCount));
  for (const uint32_t i : marked) {
    budget = budget % kTermCount + 1;
    nails[i].Colour = v.settings.TermColours[static_cast<size_t>(budget)];
    AppendHighlight(top ? v.marks.TopNailHighlights : v.marks.BottomNailHighlights, i);
  }
  ShowStatus(v, NailStatus(nails[marked.front()]));
  TurnAndZoomToFind(v, top);
  double x = 0, y = 0;  // where the turn and zoom have moved them
  for (const uint32_t i : marked) x += nails[i].X, y += nails[i].Y;
  CentreOn(v, x / static_cast<double>(marked.size()), y / static_cast<double>(marked.size()));
}

}  // namespace orvane
