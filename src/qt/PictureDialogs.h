#pragma once
// The dialogs of File > Save Picture and File > Print: where the view goes, and whether it
// is drawn "on white" for paper. Both start in the board's folder with a name made of the
// board's, the side's and the date, and remember the folder, the format and "on white"
// they were last given.

#include <QDate>
#include <optional>
#include <string>

#include "qt/PainterSurface.h"
#include "qt/ViewPicture.h"

class QPrinter;
class QWidget;

namespace orvane {

// What the picture shows, for its suggested name and its starting folder.
struct PictureSubject {
  std::string boardPath;  // in the file system's encoding
  bool top = true;
  QDate date;
};

// The name suggested for a picture of subject, without extension: "board-top-2027-01-03".
QString SuggestedPictureName(const PictureSubject& subject);

struct PictureFile {
  std::string path;  // in the file system's encoding
  PictureFormat format;
  Colours colours;
};

// Asks with a file dialog for a PNG, SVG or PDF file to save the view in. The format is
// the one the typed name's extension names, else the chosen type's, whose extension is
// then added. Nothing when cancelled.
std::optional<PictureFile> ChoosePictureFile(QWidget* owner, const PictureSubject& subject);

// Shows the system's print dialog for printer, with the "on white" option beside its
// fields (on unless it was last turned off) and, for printing to a file, a PDF named for
// subject; the colours to print in, or nothing when cancelled.
std::optional<Colours> ChoosePrintColours(QWidget* owner, QPrinter& printer,
                                          const PictureSubject& subject);

}  // namespace orvane
