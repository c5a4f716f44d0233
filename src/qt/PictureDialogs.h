#pragma once
// The dialogs of File > Save Picture and File > Print: where the view goes, and whether it
// is drawn "on white" for paper.

#include <optional>
#include <string>

#include "qt/PainterSurface.h"
#include "qt/ViewPicture.h"

class QPrinter;
class QWidget;

namespace orvane {

struct PictureFile {
  std::string path;  // in the file system's encoding
  PictureFormat format;
  Colours colours;
};

// Asks with a file dialog for a PNG, SVG or PDF file to save the view in. The format is
// the one the typed name's extension names, else the chosen type's, whose extension is
// then added. Nothing when cancelled.
std::optional<PictureFile> ChoosePictureFile(QWidget* owner);

// Shows the system's print dialog for printer, with the "on white" option; the colours to
// print in, or nothing when cancelled.
std::optional<Colours> ChoosePrintColours(QWidget* owner, QPrinter& printer);

}  // namespace orvane
