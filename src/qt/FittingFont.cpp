/*
 * Fits text and place to each other: button captions shrink their font to the room they have,
 * while labels widen, along with a fixed dialog.
 */
#include "qt/FittingFont.h"

#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace orvane {
namespace {

int WidestText(const QFont& font, const QStringList& texts) {
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
  return widest;
}

}  // namespace

QFont FittingFont(QFont font, const QStringList& texts, int room) {
  constexpr double kSmallest = 6.0, kStep = 0.5;
  // The floor is tested before the step: 6.5 still drops to 6.0, but 6.4 stays, even if a text is
  // then still too wide.
  while (WidestText(font, texts) > room && font.pointSizeF() - kStep >= kSmallest) {
    font.setPointSizeF(font.pointSizeF() - kStep);
  }
  return font;
}

void FitButtonCaption(QPushButton& button) {
  const QString caption = QString(button.text()).remove('&');  // the access-key mark takes no room
  // A hint of 100 for a 70-pixel caption means margins of 30, so a button 80 wide leaves the
  // caption 50.
  const int margins = button.sizeHint().width() - WidestText(button.font(), {caption});
  button.setFont(FittingFont(button.font(), {caption}, button.width() - margins));
}

void WidenToText(QLabel& label) {
  label.resize(std::max(label.width(), label.sizeHint().width()), label.height());
  auto* dialog = qobject_cast<QDialog*>(label.parentWidget());
  constexpr int kMargin = 8;  // pixels: the dialogs' left margin of 120 twips
  const int needed = label.geometry().right() + 1 + kMargin;
  if (dialog != nullptr && needed > dialog->width()) dialog->setFixedWidth(needed);
}

}  // namespace orvane
