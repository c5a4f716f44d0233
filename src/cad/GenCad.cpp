#include "cad/GenCad.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "cad/CadOutline.h"
#include "cad/CadText.h"

namespace orvane::cad {

namespace {

// Whether a word is the keyword, whatever its case.
bool Is(std::string_view word, std::string_view keyword) {
  if (word.size() != keyword.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    char c = word[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != keyword[i]) return false;
  }
  return true;
}

// Whether the word holds part (in capitals), whatever the word's case.
bool Contains(std::string_view word, std::string_view part) {
  for (size_t at = 0; at + part.size() <= word.size(); ++at)
    if (Is(word.substr(at, part.size()), part)) return true;
  return false;
}

struct PadInfo {
  double drill = 0;
  bool top = false, bottom = false;  // padstack layers with a pad
};

struct ShapePin {
  std::string name, pad;
  double x = 0, y = 0;
  bool bottom = false, all = false;
};

struct Shape {
  std::vector<ShapePin> pins;
  bool throughHole = false;
};

struct Component {
  std::string name, shape;
  double x = 0, y = 0, rotation = 0;
  bool placed = false, bottom = false, flip = false, mirrorX = false, mirrorY = false;
  size_t line = 0, shapeLine = 0, shapeColumn = 0;
};

// Whether a word names a layer of a test pin or nail.
bool IsLayerWord(std::string_view w) {
  const std::string u = Upper(w);
  return u == "TOP" || u == "BOTTOM" || u == "ALL" || u.rfind("INNER", 0) == 0 ||
         u.rfind("LAYER", 0) == 0 || u.find("_TOP") != std::string::npos ||
         u.find("_BOTTOM") != std::string::npos;
}

class GenCadParser {
 public:
  CadBoard Read(std::string_view bytes);

 private:
  void Need(size_t count, const char* form) const;
  double Num(size_t i, const char* what) const { return NumberAt(w_[i], line_, what); }
  std::string Name(size_t i) const { return NameAt(w_[i].text, line_, w_[i].column); }
  CadPoint Point(size_t i) const { return {Num(i, "x"), Num(i + 1, "y")}; }

  void Section();
  void Record();
  void Header();
  void BoardRecord();
  void Pads();
  void Padstacks();
  void Shapes();
  void Components();
  void Signals();
  void Nail(const std::string* net);
  void Assemble();
  void PlacePins(const Component& c, uint32_t index);
  void SortNodes();
  const std::string* NetOfPin(uint32_t component, const std::string& pin) const;

  std::vector<Word> w_;
  size_t line_ = 0;
  std::string section_;  // upper case, without "$"; "" outside any
  enum class Kind {
    None,
    Header,
    Board,
    Pads,
    Padstacks,
    Shapes,
    Components,
    Signals,
    Testpins,
    Other
  };
  Kind kind_ = Kind::None;
  size_t sectionLine_ = 0;
  bool sawHeader_ = false, sawVersion_ = false, sawUnits_ = false, inOutline_ = true;
  std::unordered_map<std::string, PadInfo> pads_;
  PadInfo* padstack_ = nullptr;
  std::unordered_map<std::string, Shape> shapes_;
  Shape* shape_ = nullptr;
  std::vector<Component> components_;
  std::vector<std::string> nets_;
  struct Node {
    std::string part, pin;
    uint32_t net = 0;  // index in nets_
  };
  std::vector<Node> nodes_;     // of components not yet read
  std::vector<Node> nailPins_;  // test pins named by their pin: net is the nail's index
  std::unordered_map<std::string, uint32_t> componentIndex_;  // the first of each name
  size_t nodeCount_ = 0;
  // For each component, its pins' nets, sorted by pin name.
  std::vector<std::vector<std::pair<std::string, uint32_t>>> pinNets_;
  CadBoard board_;

  static Kind KindOf(const std::string& name) {
    const std::pair<const char*, Kind> kinds[] = {
        {"HEADER", Kind::Header},   {"BOARD", Kind::Board},
        {"PADS", Kind::Pads},       {"PADSTACKS", Kind::Padstacks},
        {"SHAPES", Kind::Shapes},   {"COMPONENTS", Kind::Components},
        {"SIGNALS", Kind::Signals}, {"TESTPINS", Kind::Testpins}};
    for (const auto& [text, kind] : kinds)
      if (name == text) return kind;
    return Kind::Other;
  }
};

void GenCadParser::Need(size_t count, const char* form) const {
  if (w_.size() < count)
    Fail(line_, w_.back().column + w_.back().text.size(),
         std::string("incomplete record: expected ") + form);
}

CadBoard GenCadParser::Read(std::string_view bytes) {
  board_.format = CadFormat::GenCad;
  LineReader lines(bytes);
  while (auto text = lines.Next()) {
    line_ = lines.Number();
    SplitWords(*text, line_, w_);
    if (w_.empty()) continue;
    if (!w_[0].text.empty() && w_[0].text[0] == '$')
      Section();
    else
      Record();
  }
  if (!section_.empty())
    Fail(line_ + 1, 1,
         "the file ends inside $" + section_ + " (begun at line " + std::to_string(sectionLine_) +
             ")");
  if (!sawHeader_) Fail(line_ + 1, 1, "the file has no $HEADER section");
  Assemble();
  if (board_.pins.empty() && board_.nails.empty() && board_.outline.empty())
    Fail(line_ + 1, 1, "the file holds no board outline, pins or test pins");
  return std::move(board_);
}

void GenCadParser::Section() {
  const std::string name = Upper(w_[0].text.substr(1));
  if (name.rfind("END", 0) == 0 && !section_.empty() && name.substr(3) == section_) {
    if (section_ == "HEADER" && !sawUnits_)
      Fail(line_, 1, "the $HEADER states no UNITS (INCH, THOU, MM, MM100 or USER)");
    if (section_ == "HEADER" && !sawVersion_) Fail(line_, 1, "the $HEADER names no GENCAD version");
    section_.clear();
    kind_ = Kind::None;
    return;
  }
  if (!section_.empty())
    Fail(line_, 1,
         "$" + NameAt(name, line_, 1) + " stands inside $" + section_ + ", which has no $END" +
             section_ + " before it");
  if (name.rfind("END", 0) == 0) Fail(line_, 1, "$" + NameAt(name, line_, 1) + " ends no section");
  if (!sawHeader_ && name != "HEADER") Fail(line_, 1, "a GenCAD file begins with $HEADER");
  sawHeader_ = true;
  section_ = name, sectionLine_ = line_;
  kind_ = KindOf(name);
  padstack_ = nullptr, shape_ = nullptr, inOutline_ = true;
}

void GenCadParser::Record() {
  if (section_.empty())
    Fail(line_, w_[0].column,
         sawHeader_ ? "a record stands outside any section" : "a GenCAD file begins with $HEADER");
  switch (kind_) {
    case Kind::Header: return Header();
    case Kind::Board: return BoardRecord();
    case Kind::Pads: return Pads();
    case Kind::Padstacks: return Padstacks();
    case Kind::Shapes: return Shapes();
    case Kind::Components: return Components();
    case Kind::Signals: return Signals();
    case Kind::Testpins:
      if (Is(w_[0].text, "TESTPIN")) Nail(nullptr);
      return;
    case Kind::None:
    case Kind::Other: return;
  }
}

void GenCadParser::Header() {
  if (Is(w_[0].text, "GENCAD")) {
    sawVersion_ = true;
    return;
  }
  if (!Is(w_[0].text, "UNITS")) return;
  Need(2, "UNITS INCH|THOU|MM|MM100|USER n|USERM n|USERMM n");
  const std::string_view u = w_[1].text;
  sawUnits_ = true;
  if (Is(u, "INCH")) return void(board_.unit = {Units::Inch, 1});
  if (Is(u, "THOU") || Is(u, "MIL")) return void(board_.unit = {Units::Mil, 1});
  if (Is(u, "MM")) return void(board_.unit = {Units::Millimetre, 1});
  if (Is(u, "MM100")) return void(board_.unit = {Units::Millimetre, 0.01});
  const bool perInch = Is(u, "USER"), perCm = Is(u, "USERM"), perMm = Is(u, "USERMM");
  if (!perInch && !perCm && !perMm) Fail(line_, w_[1].column, "unknown UNITS \"" + Name(1) + "\"");
  Need(3, "the number of user units");
  const double n = Num(2, "the number of user units");
  if (!(n > 0)) Fail(line_, w_[2].column, "the number of user units must be above 0");
  board_.unit =
      perInch ? FileUnit{Units::Inch, 1 / n} : FileUnit{Units::Millimetre, (perCm ? 10 : 1) / n};
}

void GenCadParser::BoardRecord() {
  const std::string_view k = w_[0].text;
  if (Is(k, "CUTOUT")) return void(inOutline_ = true);
  if (Is(k, "MASK") || Is(k, "ARTWORK") || Is(k, "FILLED") || Is(k, "TRACK"))
    return void(inOutline_ = false);
  if (!inOutline_) return;
  OutlineBuilder outline(board_.outline);
  if (Is(k, "LINE")) {
    Need(5, "LINE x1 y1 x2 y2");
    outline.Line(Point(1), Point(3), line_);
  } else if (Is(k, "ARC")) {
    Need(7, "ARC x1 y1 x2 y2 xc yc");
    outline.Arc(Point(1), Point(3), Point(5), line_);
  } else if (Is(k, "CIRCLE")) {
    Need(4, "CIRCLE xc yc r");
    outline.Circle(Point(1), Num(3, "the radius"), line_);
  } else if (Is(k, "RECTANGLE")) {
    Need(5, "RECTANGLE x y width height");
    outline.Rectangle(Point(1), Num(3, "the width"), Num(4, "the height"), line_);
  }
}

void GenCadParser::Pads() {
  if (!Is(w_[0].text, "PAD")) return;
  Need(3, "PAD name shape drill");
  if (pads_.size() >= kMaxDefinitions) Fail(line_, 1, "too many pads");
  pads_[Name(1)].drill = w_.size() > 3 ? Num(3, "the drill") : 0;
}

void GenCadParser::Padstacks() {
  if (Is(w_[0].text, "PADSTACK")) {
    Need(2, "PADSTACK name drill");
    if (pads_.size() >= kMaxDefinitions) Fail(line_, 1, "too many padstacks");
    padstack_ = &pads_[Name(1)];
    *padstack_ = {w_.size() > 2 ? Num(2, "the drill") : 0, false, false};
  } else if (Is(w_[0].text, "PAD") && padstack_ != nullptr) {
    Need(3, "PAD pad layer rotation mirror");
    const bool all = Is(w_[2].text, "ALL");
    padstack_->top |= all || Is(w_[2].text, "TOP");
    padstack_->bottom |= all || Is(w_[2].text, "BOTTOM");
  }
}

void GenCadParser::Shapes() {
  const std::string_view k = w_[0].text;
  if (Is(k, "SHAPE")) {
    Need(2, "SHAPE name");
    if (shapes_.size() >= kMaxDefinitions) Fail(line_, 1, "too many shapes");
    shape_ = &shapes_[Name(1)];
    *shape_ = {};
  } else if (Is(k, "INSERT") && shape_ != nullptr && w_.size() > 1) {
    shape_->throughHole = Is(w_[1].text, "TH") || Is(w_[1].text, "PTH");
  } else if (Is(k, "PIN")) {
    if (shape_ == nullptr) Fail(line_, w_[0].column, "PIN stands before any SHAPE");
    Need(6, "PIN name pad x y layer");
    if (shape_->pins.size() >= kMaxPins) Fail(line_, 1, "the shape has too many pins");
    // A pin given once for each side it has a pad on is one pin on both.
    if (!shape_->pins.empty() && shape_->pins.back().name == w_[1].text &&
        Contains(w_[5].text, "BOTTOM") != shape_->pins.back().bottom)
      return void(shape_->pins.back().all = true);
    shape_->pins.push_back({Name(1), Name(2), Num(3, "x"), Num(4, "y"),
                            Contains(w_[5].text, "BOTTOM"), Is(w_[5].text, "ALL")});
  }
}

void GenCadParser::Components() {
  const std::string_view k = w_[0].text;
  if (Is(k, "COMPONENT")) {
    Need(2, "COMPONENT name");
    if (components_.size() >= kMaxDefinitions) Fail(line_, 1, "too many components");
    components_.push_back({});
    components_.back().name = Name(1), components_.back().line = line_;
    componentIndex_.try_emplace(components_.back().name, uint32_t(components_.size() - 1));
    pinNets_.emplace_back();
    return;
  }
  if (components_.empty()) return;
  Component& c = components_.back();
  if (Is(k, "PLACE")) {
    Need(3, "PLACE x y");
    c.x = Num(1, "x"), c.y = Num(2, "y"), c.placed = true;
  } else if (Is(k, "LAYER")) {
    Need(2, "LAYER TOP|BOTTOM");
    c.bottom = Contains(w_[1].text, "BOTTOM");
  } else if (Is(k, "ROTATION")) {
    Need(2, "ROTATION degrees");
    c.rotation = Num(1, "the rotation");
  } else if (Is(k, "SHAPE")) {
    Need(2, "SHAPE name mirror flip");
    c.shape = Name(1), c.shapeLine = line_, c.shapeColumn = w_[1].column;
    for (size_t i = 2; i < w_.size(); ++i) {
      c.mirrorX |= Is(w_[i].text, "MIRRORX");
      c.mirrorY |= Is(w_[i].text, "MIRRORY");
      c.flip |= Is(w_[i].text, "FLIP");
    }
  }
}

void GenCadParser::Signals() {
  const std::string_view k = w_[0].text;
  if (Is(k, "SIGNAL")) {
    Need(2, "SIGNAL name");
    if (nets_.size() >= kMaxDefinitions) Fail(line_, 1, "too many signals");
    nets_.push_back(Name(1));
  } else if (Is(k, "NODE")) {
    if (nets_.empty()) Fail(line_, w_[0].column, "NODE stands before any SIGNAL");
    Need(3, "NODE component pin");
    if (++nodeCount_ > kMaxDefinitions) Fail(line_, 1, "too many nodes");
    const auto net = static_cast<uint32_t>(nets_.size() - 1);
    std::string part = Name(1);
    if (auto c = componentIndex_.find(part); c != componentIndex_.end())
      pinNets_[c->second].emplace_back(Name(2), net);
    else
      nodes_.push_back({std::move(part), Name(2), net});
  } else if (Is(k, "NAILLOC")) {
    if (nets_.empty()) Fail(line_, w_[0].column, "NAILLOC stands before any SIGNAL");
    Nail(&nets_.back());
  }
}

// A test pin or nail comes in two forms: NAME X Y [PAD] LAYER [SIGNAL], or COMPONENT PIN
// NAME X Y ... LAYER [SIGNAL] (a NAME of -1 is none). The side is that of the layer word;
// the signal that of the $SIGNALS record it stands in, else the word after the layer, else
// in the first form the last word that is not a number, in the second the net of the pin.
void GenCadParser::Nail(const std::string* net) {
  const bool byPin = w_.size() >= 6 && ParseDecimal(w_[4].text) && ParseDecimal(w_[5].text);
  const size_t at = byPin ? 4 : 2;
  Need(at + 2, "name x y");
  if (board_.nails.size() >= kMaxNails) Fail(line_, 1, "too many test pins");
  CadNail nail{Num(at, "x"), Num(at + 1, "y"), Name(at - 1), Upper(w_[0].text), "", false};
  if (nail.name == "-1") nail.name = std::to_string(board_.nails.size() + 1);
  size_t layer = 0, lastName = 0;
  for (size_t i = at + 2; i < w_.size(); ++i) {
    if (layer == 0 && IsLayerWord(w_[i].text))
      layer = i;
    else if (!ParseDecimal(w_[i].text))
      lastName = i;
  }
  nail.top = layer != 0 && Contains(w_[layer].text, "TOP");
  if (net != nullptr)
    nail.net = *net;
  else if (layer != 0 && layer + 1 < w_.size())
    nail.net = Name(layer + 1);
  else if (byPin)
    nailPins_.push_back({Name(1), Name(2), static_cast<uint32_t>(board_.nails.size())});
  else if (lastName != 0)
    nail.net = Name(lastName);
  board_.nails.push_back(std::move(nail));
}

// Hands each node read before its component to it (the first of that name), and sorts each
// component's pins by name.
void GenCadParser::SortNodes() {
  for (Node& n : nodes_)
    if (auto c = componentIndex_.find(n.part); c != componentIndex_.end())
      pinNets_[c->second].emplace_back(std::move(n.pin), n.net);
  nodes_ = {};
  // By name, then by signal: a pin named in two signals takes the first.
  for (auto& pins : pinNets_) std::sort(pins.begin(), pins.end());
}

const std::string* GenCadParser::NetOfPin(uint32_t component, const std::string& pin) const {
  const auto& nets = pinNets_[component];
  auto net =
      std::lower_bound(nets.begin(), nets.end(), pin,
                       [](const auto& n, const std::string& name) { return n.first < name; });
  return net != nets.end() && net->first == pin ? &nets_[net->second] : nullptr;
}

void GenCadParser::Assemble() {
  SortNodes();
  size_t pins = 0;
  for (const Component& c : components_)
    if (auto shape = shapes_.find(c.shape); shape != shapes_.end())
      pins += shape->second.pins.size();
  board_.pins.reserve(std::min(pins, kMaxPins + 1));
  for (const Node& n : nailPins_) {
    auto c = componentIndex_.find(n.part);
    const std::string* net = c == componentIndex_.end() ? nullptr : NetOfPin(c->second, n.pin);
    if (net != nullptr) board_.nails[n.net].net = *net;
  }
  for (size_t i = 0; i < components_.size(); ++i) {
    const Component& c = components_[i];
    if (c.shape.empty()) continue;
    if (!c.placed) Fail(c.line, 1, "component " + c.name + " has no PLACE");
    PlacePins(c, static_cast<uint32_t>(i));
  }
}

// Sine and cosine, exact for the quarter turns.
std::pair<double, double> Turn(double degrees) {
  const double q = std::fmod(degrees, 360.0) + (degrees < 0 ? 360.0 : 0.0);
  if (q == 0) return {0, 1};
  if (q == 90) return {1, 0};
  if (q == 180) return {0, -1};
  if (q == 270) return {-1, 0};
  const double r = q * 3.14159265358979323846 / 180;
  return {std::sin(r), std::cos(r)};
}

void GenCadParser::PlacePins(const Component& c, uint32_t index) {
  auto found = shapes_.find(c.shape);
  if (found == shapes_.end())
    Fail(c.shapeLine, c.shapeColumn, "shape " + c.shape + " is not defined in $SHAPES");
  const Shape& shape = found->second;
  if (board_.pins.size() + shape.pins.size() > kMaxPins)
    Fail(c.line, 1, "the board has more than " + std::to_string(kMaxPins) + " pins");
  const auto [sin, cos] = Turn(c.rotation);
  const bool bottom = c.bottom || c.flip;
  for (const ShapePin& p : shape.pins) {
    const double x = c.mirrorX ? -p.x : p.x, y = c.mirrorY ? -p.y : p.y;
    CadPin pin{c.x + x * cos - y * sin,
               c.y + x * sin + y * cos,
               p.name,
               c.name,
               "",
               CadSide::Top,
               !bottom};
    auto pad = pads_.find(p.pad);
    const bool through =
        shape.throughHole || p.all ||
        (pad != pads_.end() && (pad->second.drill > 0 || (pad->second.top && pad->second.bottom)));
    pin.side = through ? CadSide::Both : (bottom != p.bottom) ? CadSide::Bottom : CadSide::Top;
    if (const std::string* net = NetOfPin(index, p.name)) pin.net = *net;
    board_.pins.push_back(std::move(pin));
  }
}

}  // namespace

bool LooksLikeGenCad(std::string_view head) {
  std::vector<Word> words;
  LineReader lines(head);
  bool header = false;
  try {
    while (auto text = lines.Next()) {
      SplitWords(*text, lines.Number(), words);
      if (words.empty()) continue;
      if (!header) {
        if (!Is(words[0].text, "$HEADER")) return false;
        header = true;
      } else if (Is(words[0].text, "GENCAD")) {
        return true;
      } else if (Is(words[0].text, "$ENDHEADER")) {
        return false;
      }
    }
  } catch (const CadFault&) {
    // A head whose words cannot even be split is no GenCAD file: the answer is no.
  }
  return false;
}

CadBoard ReadGenCad(std::string_view bytes) {
  return GenCadParser().Read(bytes);
}

}  // namespace orvane::cad
