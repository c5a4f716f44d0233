#pragma once
// Measuring between two points of the board: each end snapped to the centre of a pin or
// nail or to a part box's corner near it, the distance between them in the file's units,
// and the probe pitch two nails that far apart allow.

#include <optional>
#include <string>
#include <string_view>

#include "model/MeasureState.h"
#include "model/Viewer.h"
#include "view/Units.h"

namespace orvane {

// The end for a click at canvas point (x, y): the nearest pin or nail centre or part box
// corner of the side shown within reach canvas units, else the point itself.
MeasureEnd SnapEnd(const Viewer& v, double x, double y, double reach);

// How far a click may lie from what it snaps to: the click distance, and at least the size
// of a mark.
double SnapReach(const Viewer& v);

// The end a text names: "X,Y" in file units, a nail's name, or PART.PIN (either side,
// names compared without regard to case); none when the board holds no such thing.
std::optional<MeasureEnd> EndNamed(const Viewer& v, std::string_view text);

struct Measurement {
  MeasureEnd from, to;
  double dx = 0, dy = 0, distance = 0;  // file units, on the file's precision
  double angle = 0;  // degrees from +X, counter-clockwise as the file's Y runs up
};

Measurement Measure(const MeasureEnd& from, const MeasureEnd& to);

// The probe pitch settings, widest first: the centres, in mils, their probes need.
inline constexpr double kProbePitchesMil[] = {100, 75, 50, 39};

// The widest pitch whose probes fit nails this far apart, in mils; 0 when they stand closer
// than the narrowest; none when the unit is not known.
std::optional<double> ProbePitch(double distance, LengthUnit unit);

// The probe pitch for a measure between two nails: none for any other measure, or when the
// unit is not known.
std::optional<double> ProbePitchOf(const Measurement& m, LengthUnit unit);

// The status bar's line: "Measure  dX 10 mil  dY 0 mil  distance 10 mil  angle 0°", with
// "  probe pitch 100 mil" between two nails (or why there is none).
std::string MeasureText(const Measurement& m, LengthUnit unit);

}  // namespace orvane
