#pragma once
// What lies under the point of the last press (PressX, PressY).

#include <cstdint>
#include <string>

#include "model/Viewer.h"

namespace orvane {

// Clears every highlight, then highlights the first pin and the first nail of the shown
// side whose hit square holds the point and writes their readout to the status bar (the
// nail's when both are hit). Keeps the status text when nothing is hit. Does not redraw.
void ProbePinsAndNails(Viewer& v);

// Highlights the first part box of the shown side that holds the point and writes its
// readout; changes nothing when none does. Does not redraw.
void ProbeParts(Viewer& v);

// The index of the first pin, nail or part box of the shown side whose hit area holds
// (px, py), or -1: the hit tests below, the lowest index winning. Marks are sized by
// MarkSize.
int64_t FirstPinHit(const Viewer& v, float px, float py);
int64_t FirstNailHit(const Viewer& v, float px, float py);
int64_t FirstPartHit(const Viewer& v, float px, float py);

// True when (px, py) lies strictly inside the square of half-side r about (x, y), each
// bound computed in double and narrowed to float before it is compared.
bool HitsMark(double x, double y, double r, float px, float py);

// True when (px, py) lies strictly inside the box, its coordinates narrowed to float.
// With the bottom side shown the box is mirrored: X2 is its left edge, X1 its right.
bool HitsPartBox(const PartBox& box, bool showTop, float px, float py);

// The status readouts of a pin, a nail and a part box.
std::string PinReadout(const PinRecord& pin);
std::string NailReadout(const NailRecord& nail);
std::string PartReadout(const PartBox& box);

}  // namespace orvane
