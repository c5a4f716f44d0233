// The probe class of each nail: the room to its nearest nail of the same side, found on a
// grid of the side's places (nails stacked at one place are one place of several nails).

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "report/BoxGrid.h"
#include "report/NailSpacing.h"
#include "report/ProbeChecks.h"

namespace orvane {

namespace {

// Rounding of a distance converted to mil may put a class's own distance a hair below it.
bool AtLeast(double mil, double needed) {
  return mil >= needed * (1 - 1e-9);
}

struct Room {
  std::optional<double> distance;  // file units, when a nail is within the search limit
  uint32_t nearest = UINT32_MAX;
};

// The distinct places of a side, and for each nail its place.
struct Places {
  std::vector<PlanePoint> at;
  std::vector<uint32_t> first, second;  // the lowest and next lowest nail of each place
  std::vector<uint32_t> placeOf;        // per nail
};

Places PlacesOfSide(const std::vector<NailRecord>& nails) {
  std::vector<uint32_t> order(RealCount(nails));
  for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](uint32_t i, uint32_t j) {
    return std::tuple(nails[i].X, nails[i].Y, i) < std::tuple(nails[j].X, nails[j].Y, j);
  });
  Places p;
  p.placeOf.resize(order.size());
  for (size_t k = 0; k < order.size(); ++k) {
    const NailRecord& n = nails[order[k]];
    const bool same = k > 0 && n.X == nails[order[k - 1]].X && n.Y == nails[order[k - 1]].Y;
    if (!same) {
      p.at.push_back({n.X, n.Y});
      p.first.push_back(order[k]);
      p.second.push_back(UINT32_MAX);
    } else if (p.second.back() == UINT32_MAX) {
      p.second.back() = order[k];
    }
    p.placeOf[order[k]] = static_cast<uint32_t>(p.at.size() - 1);
  }
  return p;
}

// The room of every nail of a side, searched up to limit file units.
std::vector<Room> RoomsOfSide(const std::vector<NailRecord>& nails, double scale, double limit) {
  const Places places = PlacesOfSide(nails);
  std::vector<PlaneBox> boxes;
  boxes.reserve(places.at.size());
  for (const PlanePoint& p : places.at) boxes.push_back({p.x, p.y, p.x, p.y});
  const BoxGrid grid(boxes);
  std::vector<Room> rooms(places.placeOf.size());
  for (uint32_t i = 0; i < rooms.size(); ++i) {
    const uint32_t place = places.placeOf[i];
    if (places.second[place] != UINT32_MAX) {  // another nail at the same place
      const uint32_t other = places.first[place] == i ? places.second[place] : places.first[place];
      rooms[i] = {0.0, other};
      continue;
    }
    const PlanePoint at = places.at[place];
    const auto [near, canvas] =
        grid.Nearest(at.x, at.y, limit * scale * (1 + 1e-6), [&](uint32_t k) {
          const double dx = places.at[k].x - at.x, dy = places.at[k].y - at.y;
          return k == place ? INFINITY : std::sqrt(dx * dx + dy * dy);
        });
    // Unrounded: the classes allow for rounding; a finding's room is rounded when listed.
    if (near != UINT32_MAX) rooms[i] = {canvas / scale, places.first[near]};
  }
  return rooms;
}

// The class a room allows: an index into classes, classes.size() for below the smallest.
size_t ClassOf(const std::optional<double>& room, double milPerFile,
               const std::vector<ProbeClass>& classes) {
  if (!room) return 0;
  for (size_t k = 0; k < classes.size(); ++k)
    if (AtLeast(*room * milPerFile, classes[k].centres)) return k;
  return classes.size();
}

void ClassifySide(const Board& board, bool top, double scale, double milPerFile, ProbeReport& r) {
  const std::vector<NailRecord>& nails = top ? board.TopNails : board.BottomNails;
  const std::vector<ProbeClass>& classes = r.settings.classes;
  double needed = classes.empty() ? 0 : classes.front().centres;
  for (uint32_t i = 0; i < RealCount(nails); ++i)
    needed = std::max(needed, TypeSize(nails[i].Type).value_or(0));
  const std::vector<Room> rooms = RoomsOfSide(nails, scale, needed / milPerFile * 1.001);
  std::vector<size_t>& counts = top ? r.topClasses : r.bottomClasses;
  counts.assign(classes.size() + 1, 0);
  for (uint32_t i = 0; i < rooms.size(); ++i) {
    const size_t cls = ClassOf(rooms[i].distance, milPerFile, classes);
    ++counts[cls];
    const std::optional<double> size = TypeSize(nails[i].Type);
    if (!size || !rooms[i].distance || AtLeast(*rooms[i].distance * milPerFile, *size)) continue;
    r.tooSmallForType.push_back({ItemRef{top, i}, *size, FileDistance(*rooms[i].distance, 1),
                                 ItemRef{top, rooms[i].nearest},
                                 cls < classes.size() ? classes[cls].name : std::string()});
  }
}

}  // namespace

std::vector<ProbeClass> DefaultProbeClasses() {
  return {{"100", 100}, {"75", 75}, {"50", 50}, {"39", 39}};
}

std::optional<double> TypeSize(const std::string& type) {
  size_t digits = 0;
  while (digits < type.size() && std::isdigit(static_cast<unsigned char>(type[digits]))) ++digits;
  if (digits == 0) return std::nullopt;
  return std::strtod(type.substr(0, digits).c_str(), nullptr);
}

void ClassifyNails(const Board& board, double canvasPerFileUnit, ProbeReport& r) {
  const std::optional<double> milPerFile = MilPerFileUnit(r.settings.unit);
  r.classesNeedUnit = !milPerFile;
  if (!milPerFile) return;
  for (const bool top : {true, false}) ClassifySide(board, top, canvasPerFileUnit, *milPerFile, r);
}

}  // namespace orvane
