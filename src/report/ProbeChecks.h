#pragma once
// What a fixture's probes need of a board: the probe class each nail's room allows, nails
// too close to a pin of another net, to a part or to the board's edge, and nets a fixture
// can reach from one side only. Every search runs on a grid of cells (BoxGrid), never over
// all pairs. Distances are in file units, rounded as the nail spacing rounds them.

#include <optional>
#include <string>
#include <vector>

#include "model/ViewSettings.h"
#include "report/BoardIndex.h"
#include "report/BoardUnit.h"

namespace orvane {

// A probe class: the least distance between the centres of two nails of that class.
struct ProbeClass {
  std::string name;
  double centres = 0;  // mil

  friend bool operator==(const ProbeClass&, const ProbeClass&) = default;
};

// The probe classes in use unless others are given, largest first.
std::vector<ProbeClass> DefaultProbeClasses();

// The keep-out distances when none is given, in mil; they apply once the unit is known.
inline constexpr double kDefaultKeepOutPinMil = 15;
inline constexpr double kDefaultKeepOutPartMil = 25;
inline constexpr double kDefaultKeepOutOutlineMil = 100;

struct ProbeSettings {
  BoardUnit unit = BoardUnit::Unknown;                      // what one file unit is
  std::vector<ProbeClass> classes = DefaultProbeClasses();  // largest first
  // Keep-outs in file units; without one, the default once the unit is known.
  std::optional<double> keepOutPin, keepOutPart, keepOutOutline;
  // The margin a load draws round each part box (file units; PartBoxMargin), which the
  // distances to a part leave out: they are to the box of its pins.
  double partMargin = 0;

  friend bool operator==(const ProbeSettings&, const ProbeSettings&) = default;
};

// The margin round the part boxes of a board loaded with these settings, in file units.
double PartBoxMargin(const ViewSettings& s);

// A keep-out as it was used: in file units, or none (no unit for its default).
struct KeepOut {
  std::optional<double> distance;  // file units
  bool byDefault = true;           // the default in mil, converted
  double defaultMil = 0;
};

struct KeepOuts {
  KeepOut pin, part, outline;
};
KeepOuts KeepOutsOf(const ProbeSettings& settings);

// A nail found too close to something: a pin (of the nail's side), a part box (of the
// nail's side), the outline (near is then unset), or its nearest nail.
struct NailFinding {
  ItemRef nail;
  ItemRef near{true, UINT32_MAX};
  double distance = 0;  // file units
  // Beyond the keep-out: outside the outline (its distance how far), inside the part box
  // (its distance 0).
  bool beyond = false;
};

// A nail whose type names a size its room does not allow.
struct TypeFinding {
  ItemRef nail;
  double typeMil = 0;                 // the size its type names
  std::optional<double> room;         // the distance to its nearest nail (file units), if any
  ItemRef nearest{true, UINT32_MAX};  // that nail
  std::string allowed;                // the class its room allows, or "" for none
};

// A net with pins on both sides and nails on one side or none.
struct OneSidedNet {
  std::string name;  // as the net's first record spells it
  uint32_t pins = 0;
  Sides nailSides = Sides::None;
  uint32_t topNails = 0, bottomNails = 0;
};

// A nail on a side no pin of its net lies on.
struct WrongSideNail {
  ItemRef nail;
  Sides pinSides = Sides::None;
};

struct ProbeReport {
  ProbeSettings settings;
  KeepOuts keepOuts;
  bool classesNeedUnit = true;  // the unit says no length: no classes, no type findings
  // Nails of each side per class, in the order of settings.classes, then those below the
  // smallest (closer to another nail than any class allows).
  std::vector<size_t> topClasses, bottomClasses;
  std::vector<TypeFinding> tooSmallForType;
  std::vector<NailFinding> nearOtherNetPins, nearParts, nearOutline;
  bool outlineMissing = false;  // fewer than three outline points: no outline check
  std::vector<OneSidedNet> oneSidedNets;
  std::vector<WrongSideNail> wrongSide;
};

// The name of the bucket below the smallest class.
inline constexpr const char* kBelowClasses = "none";

ProbeReport MakeProbeReport(const Board& board, const BoardIndex& index, double canvasPerFileUnit,
                            const ProbeSettings& settings);

// The probe classes of the nails and the nails too small for their type, into r (whose
// settings say the classes and the unit); part of MakeProbeReport.
void ClassifyNails(const Board& board, double canvasPerFileUnit, ProbeReport& r);
// The nails outside the outline or closer to it than the keep-out, into r.
void CheckOutline(const Board& board, double canvasPerFileUnit, const KeepOut& keepOut,
                  ProbeReport& r);
// The one-sided nets and the nails on the wrong side, into r.
void CheckSides(const Board& board, const BoardIndex& index, ProbeReport& r);

// The size in mil a nail type names: the number it starts with ("100S", "75C", "50");
// nullopt for a type that starts with no number.
std::optional<double> TypeSize(const std::string& type);

}  // namespace orvane
