// ovdtool report --pdf as a program: the PDF read back page by page (its text through
// pdftotext, its pictures through pdftoppm).

#include <gtest/gtest.h>

#include <QColor>

#include "support/BoardFiles.h"
#include "support/PictureFiles.h"
#include "support/ToolProcess.h"

namespace orvane {
namespace {

using Outcome = test::ToolOutcome;

Outcome Tool(const std::vector<std::string>& args) {
  std::string command = test::ShellQuoted(OVDTOOL_PATH) + " report";
  for (const auto& a : args) command += " " + test::ShellQuoted(a);
  return test::RunShellCommand(command + " 2>&1");
}

// P1 0.3 from U1.2 of another net, and 150 bottom nails on C, whose pins are on top: a
// list long enough to run onto further pages.
std::string LongBoard(const test::TempDir& dir) {
  std::vector<test::NailRow> nails{{20, 10.3, "P1", "Signal", "G1", "A", "(T)"}};
  for (int i = 0; i < 150; ++i)
    nails.push_back({5.0 + (i % 30) * 3, 20.0 + (i / 30) * 5, "W" + std::to_string(i), "Signal",
                     "G", "C", "(B)"});
  return test::WriteBoard(dir, {test::LayoutTable({{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}}),
                                test::PinTable({{10, 10, 1, "1", "U1", 1, "A", "(T)"},
                                                {20, 10, 2, "2", "U1", 1, "B", "(T)"},
                                                {30, 10, 3, "3", "U1", 1, "C", "(T)"},
                                                {60, 30, 1, "1", "R1", 2, "D", "(B)"}}),
                                test::NailTable(nails)});
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(OvdtoolReportPdf, TitleBlockListsAcrossPagesAndThePicturesOfBothSides) {
  test::TempDir dir;
  const std::string board = LongBoard(dir), pdf = dir.File("report.pdf");
  const Outcome run = Tool({board, "--pdf", pdf, "--unit", "inch", "--keepout-pin", "0.5"});
  ASSERT_EQ(run.exitCode, 0) << run.out;
  ORVANE_SKIP_WITHOUT_PDF_READER();
  const int pages = test::PdfPageCount(pdf);
  ASSERT_GE(pages, 5);
  const std::string first = test::PdfPageText(pdf, 1);
  for (const std::string& line : std::vector<std::string>{
           "Fixture report", "Board file: " + board, "File date: 20",
           "Sides: top 1 nails, 3 pins, 1 parts; bottom 150 nails, 1 pins, 1 parts",
           "Unit: one file unit is 1 inch", "Keep-outs: pins of other nets 0.5 file units",
           "Printed: 20", "Nodal access:"})
    EXPECT_TRUE(Has(first, line)) << line << "\n" << first;
  // Every page numbered; the long list goes on under its title and headers.
  int continued = 0;
  for (int k = 1; k <= pages; ++k) {
    const std::string text = test::PdfPageText(pdf, k);
    EXPECT_TRUE(Has(text, std::to_string(k) + " of " + std::to_string(pages))) << k;
    if (Has(text, "Nails on a side no pin of their net is on (continued)")) {
      ++continued;
      EXPECT_TRUE(Has(text, "Its pins on")) << text;
    }
  }
  EXPECT_GE(continued, 1);
  std::string all;
  for (int k = 1; k <= pages; ++k) all += test::PdfPageText(pdf, k);
  EXPECT_TRUE(Has(all, "Nails near a pin of another net (1)"));
  for (int i = 0; i < 150; ++i) EXPECT_TRUE(Has(all, "W" + std::to_string(i) + " ")) << i;
  EXPECT_TRUE(Has(test::PdfPageText(pdf, pages - 1), "Top side"));
  EXPECT_TRUE(Has(test::PdfPageText(pdf, pages), "Bottom side"));
  // The findings are ringed: orange on the bottom (the wrong side), red on top (the pin).
  const auto count = [&](int page, auto test) {
    const QImage image = test::PdfPageImageAt(pdf, dir.path().string(), page, 60);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += test(QColor(image.pixel(x, y)));
    return n;
  };
  const auto orange = [](const QColor& c) {
    return c.red() > 200 && c.green() > 100 && c.green() < 180 && c.blue() < 80;
  };
  const auto red = [](const QColor& c) { return c.red() > 180 && c.green() < 60 && c.blue() < 60; };
  EXPECT_GT(count(pages, orange), 50);
  EXPECT_GT(count(pages - 1, red), 5);
  EXPECT_EQ(count(pages - 1, orange), 0);
}

TEST(OvdtoolReportPdf, FailuresSayWhy) {
  test::TempDir dir;
  const std::string board = LongBoard(dir);
  const Outcome folder = Tool({board, "--pdf", dir.File("no/such/folder/r.pdf")});
  EXPECT_EQ(folder.exitCode, 1);
  EXPECT_TRUE(Has(folder.out, "ovdtool report: cannot write " + dir.File("no/such/folder/r.pdf")))
      << folder.out;
  const Outcome missing = Tool({dir.File("missing.ovd"), "--pdf", dir.File("r.pdf")});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(Has(missing.out, "does not load")) << missing.out;
  EXPECT_EQ(Tool({board, "--pdf", dir.File("r.pdf"), "--json"}).exitCode, 2);
  EXPECT_EQ(Tool({board, "--pdf"}).exitCode, 2);
}

}  // namespace
}  // namespace orvane
