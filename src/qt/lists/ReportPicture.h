#pragma once
// A picture of one side of a board for the report on paper: the outline, the side's part
// boxes, pins and nails, and rings round the nails of the probe checks' findings.

#include <QPainter>
#include <QRectF>

#include "report/ProbeChecks.h"

namespace orvane {

// Paints the side into room, fitted, mirrored left to right when asked (the side not
// shown by the board's coordinates, seen from its own face).
void PaintSidePicture(QPainter& painter, const QRectF& room, const Board& board,
                      const ProbeReport& probes, bool top, bool mirror);

}  // namespace orvane
