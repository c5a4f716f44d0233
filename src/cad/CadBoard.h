#pragma once
// A board as a CAD file describes it, in the file's own unit: the outline, the pins of the
// placed parts, the test points, and the unit the file states. The readers of GenCAD and
// IPC-D-356 files fill it; CadTables turns it into the three tables of a board file.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// The lengths a file may state its coordinates in.
enum class Units { Inch, Mil, Millimetre };

// One unit of the file's coordinates: scale times base (a GenCAD file in hundredths of a
// millimetre has base Millimetre and scale 0.01). A view that shows lengths in a chosen
// unit multiplies file coordinates by Millimetres() and divides by the chosen unit's.
struct FileUnit {
  Units base = Units::Inch;
  double scale = 1;

  double Millimetres() const;
  // "inch", "mil", "mm", or the scaled unit such as "1/100 mm" or "2.5 mm".
  std::string Name() const;
  friend bool operator==(const FileUnit&, const FileUnit&) = default;
};

enum class CadFormat { GenCad, Ipc356 };

enum class CadSide : unsigned char { Both, Top, Bottom };

struct CadPoint {
  double x = 0, y = 0;
};

struct CadPin {
  double x = 0, y = 0;
  std::string name, part, net;  // net "" when the pin is on none
  CadSide side = CadSide::Top;  // where the pin can be seen
  bool partOnTop = true;        // the side its part is placed on
};

struct CadNail {
  double x = 0, y = 0;
  std::string name, type, net;
  bool top = false;
};

// The share of nets that have a test point a probe can reach: a pad or via on an outer
// side that no solder mask covers there.
struct PotentialAccess {
  size_t nets = 0;
  size_t netsWithAccess = 0;
  double Percent() const { return nets == 0 ? 0 : 100.0 * double(netsWithAccess) / double(nets); }
};

struct CadBoard {
  CadFormat format = CadFormat::GenCad;
  FileUnit unit;
  std::vector<CadPoint> outline;  // a polyline; a closed outline repeats its first point
  std::vector<CadPin> pins;
  std::vector<CadNail> nails;
  std::optional<PotentialAccess> access;  // for files that say where the mask is
};

// "GenCAD" or "IPC-D-356".
const char* FormatName(CadFormat format);

}  // namespace orvane
