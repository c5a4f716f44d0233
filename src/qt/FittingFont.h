#pragma once
// Fonts that fit the design's fixed places: the dialogs' places are small for the long
// texts they hold at today's default font sizes.

#include <QFont>
#include <QStringList>

class QLabel;
class QPushButton;

namespace orvane {

// font, made smaller half a point at a time (not below 6 points) until each of texts is
// at most room pixels wide.
QFont FittingFont(QFont font, const QStringList& texts, int room);

// Gives button a smaller font if its caption does not fit inside it with the style's
// margins.
void FitButtonCaption(QPushButton& button);

// Widens label to the width its text needs in its font (never narrower than placed). A
// fixed-size dialog holding it grows to keep the label inside, with a margin of 8 pixels.
void WidenToText(QLabel& label);

}  // namespace orvane
