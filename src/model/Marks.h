#pragma once
// What the board shows marked: the highlight lists of probes and finds, the steps through
// what a find marked, the last find's status text and the ruler of a measure.

#include <cstdint>
#include <string>

#include "model/MeasureState.h"

namespace orvane {

// What a step through the marks stands on.
enum class StepKind { Pin, Nail, Part };

struct Marks {
  // Highlight lists: blank-separated indices into the array of the same name.
  std::string TopPinHighlights;
  std::string BottomPinHighlights;
  std::string TopNailHighlights;
  std::string BottomNailHighlights;
  std::string TopPartHighlights;
  std::string BottomPartHighlights;

  // Stepping through what a find marked: the highlight lists the steps were counted in,
  // and the position of the last step among the marked items (-1: none yet).
  std::string StepMarks;
  int64_t StepPosition = -1;
  // The item of the last step, which the board shows with a ring (-1: none); clearing the
  // marks forgets it.
  StepKind StepRingKind = StepKind::Pin;
  bool StepRingTop = true;
  int64_t StepRingItem = -1;

  // The last find's status text, and its parts before the note of what it marked on the
  // side not shown, which a turn writes again.
  std::string FindStatusParts;
  std::string FindStatusText;

  MeasureState Measuring;  // the ruler and the measure mode
};

}  // namespace orvane
