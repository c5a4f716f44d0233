#include "qt/EtchedRule.h"

#include <QPainter>

#include "qt/Twips.h"

namespace orvane {

EtchedRule::EtchedRule(QWidget* parent, int darkY, int lightY, const Style& style)
    : QWidget(parent), style_(style) {
  const TwipScale twips = TwipScale::Of(*parent);
  const int top = twips.PixelsY(darkY);
  lightOffset_ = twips.PixelsY(lightY) - top;
  setGeometry(0, top, parent->width(), lightOffset_ + style_.lightWidth);
}

void EtchedRule::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(0, 0, width(), 1, style_.dark);
  painter.fillRect(0, lightOffset_, width(), style_.lightWidth, style_.light);
}

}  // namespace orvane
