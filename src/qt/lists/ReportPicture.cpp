#include "qt/lists/ReportPicture.h"

#include <algorithm>
#include <span>

#include "report/BoardItems.h"

namespace orvane {

namespace {

// The records of the file an array holds, without the placeholder of an empty query.
template <class Record>
std::span<const Record> Real(const std::vector<Record>& records) {
  return {records.data(), RealCount(records)};
}

QRectF BoundsOf(const Board& b, bool top) {
  QRectF r;
  const auto add = [&](double x, double y) { r |= QRectF(x, y, 1e-9, 1e-9); };
  for (const OutlinePoint& p : b.Outline) add(p.X, p.Y);
  for (const PinRecord& p : Real(top ? b.TopPins : b.BottomPins)) add(p.X, p.Y);
  for (const NailRecord& n : Real(top ? b.TopNails : b.BottomNails)) add(n.X, n.Y);
  return r;
}

// The board's coordinates onto the room, fitted and centred, mirrored when asked.
QTransform FitInto(const QRectF& bounds, const QRectF& room, bool mirror) {
  const double w = std::max(bounds.width(), 1e-9), h = std::max(bounds.height(), 1e-9);
  const double s = std::min(room.width() / w, room.height() / h) * 0.96;
  QTransform t;
  t.translate(room.center().x(), room.center().y());
  t.scale(mirror ? -s : s, s);
  t.translate(-bounds.center().x(), -bounds.center().y());
  return t;
}

void Ring(QPainter& painter, const QTransform& t, const NailRecord& n, double radius) {
  painter.drawEllipse(t.map(QPointF(n.X, n.Y)), radius, radius);
}

void MarkFindings(QPainter& painter, const QTransform& t, const Board& b, const ProbeReport& p,
                  bool top, double radius) {
  const auto& nails = top ? b.TopNails : b.BottomNails;
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(220, 0, 0), radius / 3));
  for (const auto* list : {&p.nearOtherNetPins, &p.nearParts, &p.nearOutline})
    for (const NailFinding& f : *list)
      if (f.nail.top == top) Ring(painter, t, nails[f.nail.index], radius);
  painter.setPen(QPen(QColor(240, 140, 0), radius / 3));
  for (const TypeFinding& f : p.tooSmallForType)
    if (f.nail.top == top) Ring(painter, t, nails[f.nail.index], radius * 1.4);
  for (const WrongSideNail& w : p.wrongSide)
    if (w.nail.top == top) Ring(painter, t, nails[w.nail.index], radius * 1.4);
}

}  // namespace

void PaintSidePicture(QPainter& painter, const QRectF& room, const Board& b,
                      const ProbeReport& probes, bool top, bool mirror) {
  const QTransform t = FitInto(BoundsOf(b, top), room, mirror);
  const double dot = std::max(1.0, room.width() / 600);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, dot / 2));
  QPolygonF outline;
  for (const OutlinePoint& p : b.Outline) outline << t.map(QPointF(p.X, p.Y));
  if (!outline.isEmpty()) painter.drawPolygon(outline);
  painter.setPen(QPen(QColor(170, 170, 170), dot / 3));
  painter.setBrush(Qt::NoBrush);
  for (const PartBox& box : Real(top ? b.TopParts : b.BottomParts))
    painter.drawRect(
        t.mapRect(QRectF(QPointF(box.X1, box.Y1), QPointF(box.X2, box.Y2)).normalized()));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(120, 120, 120));
  for (const PinRecord& p : Real(top ? b.TopPins : b.BottomPins))
    painter.drawEllipse(t.map(QPointF(p.X, p.Y)), dot / 2, dot / 2);
  painter.setBrush(QColor(0, 90, 200));
  for (const NailRecord& n : Real(top ? b.TopNails : b.BottomNails))
    painter.drawEllipse(t.map(QPointF(n.X, n.Y)), dot * 0.7, dot * 0.7);
  MarkFindings(painter, t, b, probes, top, dot * 3);
  painter.restore();
}

}  // namespace orvane
