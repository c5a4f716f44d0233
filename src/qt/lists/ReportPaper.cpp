#include "qt/lists/ReportPaper.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "qt/FileNameText.h"
#include "qt/lists/ReportPicture.h"
#include "report/ProbeTables.h"
#include "report/ReportTables.h"

namespace orvane {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// Lines and tables set down a page and onto the next when it is full. Run once without a
// painter to count the pages, then with one to paint them, each numbered "k of n".
class Pager {
 public:
  Pager(QPagedPaintDevice& device, QPainter* painter, int total)
      : device_(device), painter_(painter), total_(total) {
    const double pt = device.logicalDpiY() / 72.0;
    margin_ = 36 * pt;
    width_ = device.width() - 2 * margin_;
    bottom_ = device.height() - margin_ - 14 * pt;
    y_ = margin_;
    body_.setPointSizeF(8.5);
    // No ligatures: the text read back or searched says "file", not its ligature.
    body_.setStyleStrategy(QFont::PreferNoShaping);
    bold_ = body_;
    bold_.setBold(true);
    title_ = bold_;
    title_.setPointSizeF(14);
  }

  int Pages() const { return page_; }
  double Width() const { return width_; }
  double Left() const { return margin_; }
  double Y() const { return y_; }
  double Bottom() const { return bottom_; }
  QPainter* Painter() const { return painter_; }
  const QFont& Body() const { return body_; }
  const QFont& Bold() const { return bold_; }
  double LineHeight(const QFont& font) const {
    return QFontMetricsF(font, &device_).height() * 1.15;
  }
  double TextWidth(const QFont& font, const QString& text) const {
    return QFontMetricsF(font, &device_).horizontalAdvance(text);
  }

  void Title(const QString& text) { Line(text, title_); }
  void Heading(const QString& text) {
    if (y_ + 3 * LineHeight(bold_) > bottom_) NewPage();
    Space(0.5);
    Line(text, bold_);
  }
  void Line(const QString& text, const QFont& font) {
    const double h = LineHeight(font);
    if (y_ + h > bottom_) NewPage();
    if (painter_) {
      painter_->setFont(font);
      painter_->drawText(QRectF(margin_, y_, width_, h), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(font, &device_).elidedText(text, Qt::ElideRight, width_));
    }
    y_ += h;
  }
  // A paragraph, broken between words into lines of the page's width.
  void Text(const QString& text) {
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '))) {
      const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
      if (!line.isEmpty() && TextWidth(body_, longer) > width_) {
        Line(line, body_);
        line = word;
      } else {
        line = longer;
      }
    }
    Line(line, body_);
  }
  void Space(double lines) { y_ = std::min(bottom_, y_ + lines * LineHeight(body_)); }

  void NewPage() {
    Footer();
    if (painter_) device_.newPage();
    ++page_;
    y_ = margin_;
  }
  void Finish() { Footer(); }

 private:
  void Footer() {
    if (!painter_) return;
    painter_->setFont(body_);
    painter_->drawText(QRectF(margin_, bottom_, width_, device_.height() - margin_ - bottom_),
                       Qt::AlignRight | Qt::AlignBottom,
                       QStringLiteral("%1 of %2").arg(page_).arg(total_));
  }

  QPagedPaintDevice& device_;
  QPainter* painter_;
  int total_;
  int page_ = 1;
  double margin_, width_, bottom_, y_;
  QFont body_, bold_, title_;
};

// The widths of a table's columns: each as wide as its widest cell, shrunk together to
// the page's width when they are wider.
std::vector<double> ColumnWidths(const Pager& p, const TextTable& t) {
  const double gap = p.TextWidth(p.Body(), QStringLiteral("  "));
  std::vector<double> widths(t.headers.size());
  for (size_t c = 0; c < widths.size(); ++c)
    widths[c] = p.TextWidth(p.Bold(), Q(t.headers[c])) + gap;
  for (const auto& row : t.rows)
    for (size_t c = 0; c < row.size() && c < widths.size(); ++c)
      widths[c] = std::max(widths[c], p.TextWidth(p.Body(), Q(row[c])) + gap);
  double all = 0;
  for (const double w : widths) all += w;
  if (all > p.Width())
    for (double& w : widths) w *= p.Width() / all;
  return widths;
}

void Row(Pager& p, const std::vector<std::string>& cells, const std::vector<double>& widths,
         const QFont& font) {
  const double h = p.LineHeight(font);
  if (QPainter* painter = p.Painter()) {
    painter->setFont(font);
    double x = p.Left();
    const QFontMetricsF metrics(font, painter->device());
    for (size_t c = 0; c < cells.size() && c < widths.size(); ++c) {
      const QString text = metrics.elidedText(Q(cells[c]), Qt::ElideRight, widths[c]);
      painter->drawText(QRectF(x, p.Y(), widths[c], h), Qt::AlignLeft | Qt::AlignVCenter, text);
      x += widths[c];
    }
  }
}

// A table under its title and note, its header row repeated on each page it reaches.
void Table(Pager& p, const TextTable& t) {
  p.Heading(Q(t.title + " (" + std::to_string(t.rows.size()) + ")"));
  if (!t.note.empty()) p.Text(Q(t.note));
  if (t.rows.empty()) {
    p.Text(QStringLiteral("None."));
    return;
  }
  const std::vector<double> widths = ColumnWidths(p, t);
  const double h = p.LineHeight(p.Body());
  const auto header = [&] {
    Row(p, t.headers, widths, p.Bold());
    p.Space(1);
  };
  header();
  for (const auto& row : t.rows) {
    if (p.Y() + h > p.Bottom()) {
      p.NewPage();
      p.Line(Q(t.title + " (continued)"), p.Bold());
      header();
    }
    Row(p, row, widths, p.Body());
    p.Space(1);
  }
}

std::string SidesLine(const ReportSummary& s) {
  const auto side = [](const char* name, const SideSummary& d) {
    return std::string(name) + " " + std::to_string(d.nails) + " nails, " + std::to_string(d.pins) +
           " pins, " + std::to_string(d.parts) + " parts";
  };
  return "Sides: " + side("top", s.top) + "; " + side("bottom", s.bottom);
}

std::string SettingsLine(const BoardReport& r) {
  std::string classes;
  for (const ProbeClass& c : r.probes.settings.classes)
    classes += (classes.empty() ? "" : ", ") + FigureText(c.centres);
  const std::string spacing =
      r.spacingThreshold ? "pairs closer than " + FigureText(*r.spacingThreshold) + " file units"
                         : "the 20 closest pairs of each side";
  return "Settings: probe classes " + classes + " mil; nail spacing " + spacing;
}

void TitleBlock(Pager& p, const ReportPaper& paper) {
  const BoardReport& r = *paper.report;
  p.Title(QStringLiteral("Fixture report"));
  p.Text(Q("Board file: " + paper.file));
  p.Text(Q("File date: " + (paper.fileDate.empty() ? std::string("unknown") : paper.fileDate)));
  p.Text(Q(SidesLine(r.summary)));
  p.Text(Q("Unit: " + UnitText(r.probes.settings.unit)));
  p.Text(Q(SettingsLine(r)));
  p.Text(Q("Keep-outs: pins of other nets " + KeepOutText(r.probes.keepOuts.pin) + "; parts " +
           KeepOutText(r.probes.keepOuts.part) + "; outline " +
           KeepOutText(r.probes.keepOuts.outline)));
  p.Text(Q("Printed: " + paper.printed));
}

void Pages(Pager& p, const ReportPaper& paper) {
  TitleBlock(p, paper);
  p.Heading(QStringLiteral("Summary"));
  for (const std::string& line : SummaryLines(*paper.report)) p.Text(Q(line));
  for (const TextTable& t : ReportTables(*paper.report, *paper.board)) Table(p, t);
  for (const bool top : {true, false}) {
    p.NewPage();
    p.Line(Q(std::string(top ? "Top" : "Bottom") + " side"), p.Bold());
    p.Text(
        QStringLiteral("Marked: red rings, nails of a keep-out finding; orange rings, nails "
                       "too small for their type or on the wrong side."));
    if (QPainter* painter = p.Painter()) {
      const QRectF room(p.Left(), p.Y(), p.Width(), p.Bottom() - p.Y());
      PaintSidePicture(*painter, room, *paper.board, paper.report->probes, top,
                       top != paper.heldTop);
    }
  }
  p.Finish();
}

}  // namespace

bool PaintReport(QPagedPaintDevice& device, const ReportPaper& paper) {
  Pager count(device, nullptr, 0);
  Pages(count, paper);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  Pager pager(device, &painter, count.Pages());
  Pages(pager, paper);
  return painter.end();
}

std::optional<std::string> WriteReportPdf(const std::string& path, const ReportPaper& paper) {
  QFile file(FileNameOf(path));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return file.errorString().toStdString();
  QPdfWriter pdf(&file);
  pdf.setCreator(QStringLiteral("Orvane"));
  pdf.setTitle(Q("Fixture report of " + QFileInfo(Q(paper.file)).fileName().toStdString()));
  pdf.setResolution(300);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  if (!PaintReport(pdf, paper)) return std::string("the PDF cannot be painted");
  file.close();
  if (file.error() != QFileDevice::NoError) return file.errorString().toStdString();
  return std::nullopt;
}

std::string FileDateText(const std::string& path) {
  const QFileInfo info(FileNameOf(path));
  if (!info.exists()) return {};
  return info.lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
}

std::string NowText() {
  return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
}

}  // namespace orvane
