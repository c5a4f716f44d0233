#pragma once
// Reading pictures of the view back in tests: the figures of an SVG file, and a PDF page
// turned into an image by pdftoppm or into text by pdftotext (poppler-utils).

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <map>
#include <string>
#include <vector>

#include "support/ToolProcess.h"

namespace orvane::test {

// One element of an SVG file: its name and attributes, with those of its groups.
struct SvgElement {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string text;  // the character data of a text element
};

// Every element of the SVG file at path, in document order; empty when it cannot be read.
inline std::vector<SvgElement> ReadSvg(const std::string& path) {
  std::vector<SvgElement> elements;
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return elements;
  QXmlStreamReader xml(&file);
  // The attributes that groups hand down to what they hold.
  std::vector<std::map<std::string, std::string>> inherited{{}};
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g"))
      inherited.pop_back();
    if (token != QXmlStreamReader::StartElement) continue;
    SvgElement element{xml.name().toString().toStdString(), inherited.back(), {}};
    for (const QXmlStreamAttribute& a : xml.attributes())
      element.attributes[a.name().toString().toStdString()] = a.value().toString().toStdString();
    if (element.name == "g") inherited.push_back(element.attributes);
    if (element.name == "text")
      element.text = xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString();
    elements.push_back(std::move(element));
  }
  if (xml.hasError()) elements.clear();
  return elements;
}

// The elements of this name.
inline std::vector<SvgElement> SvgElementsNamed(const std::vector<SvgElement>& all,
                                                const std::string& name) {
  std::vector<SvgElement> named;
  for (const SvgElement& e : all)
    if (e.name == name) named.push_back(e);
  return named;
}

// pdftoppm is a Linux program, which a Windows test under wine cannot start: a test that
// reads its PDF back ends there, skipped, with what it checked so far.
#ifdef _WIN32
#define ORVANE_SKIP_WITHOUT_PDF_READER() \
  GTEST_SKIP() << "reads its PDF back with pdftoppm, a Linux program"
#else
#define ORVANE_SKIP_WITHOUT_PDF_READER() (void)0
#endif

// The first page of the PDF at path as an image at dpi, through pdftoppm; a null image
// when it cannot be read.
inline QImage PdfPageImage(const std::string& pdf, const std::string& dir, int dpi = 96) {
  const std::string stem = dir + "/pdf-page";
  const ToolOutcome run =
      RunShellCommand("pdftoppm -r " + std::to_string(dpi) + " -png -singlefile " +
                      ShellQuoted(pdf) + " " + ShellQuoted(stem) + " 2>&1");
  if (run.exitCode != 0) return QImage();
  return QImage(QString::fromStdString(stem + ".png")).convertToFormat(QImage::Format_RGB32);
}

// The text of the PDF at path, through pdftotext; empty when it cannot be read.
inline std::string PdfText(const std::string& pdf) {
  const ToolOutcome run = RunShellCommand("pdftotext " + ShellQuoted(pdf) + " - 2>/dev/null");
  return run.exitCode == 0 ? run.out : std::string();
}

// The number of pages of the PDF at path, through pdfinfo; 0 when it cannot be read.
inline int PdfPageCount(const std::string& pdf) {
  const ToolOutcome run = RunShellCommand("pdfinfo " + ShellQuoted(pdf) + " 2>/dev/null");
  const size_t at = run.out.find("Pages:");
  return run.exitCode == 0 && at != std::string::npos ? std::stoi(run.out.substr(at + 6)) : 0;
}

// The text of page k (from 1) of the PDF at path, through pdftotext.
inline std::string PdfPageText(const std::string& pdf, int page) {
  const std::string k = std::to_string(page);
  const ToolOutcome run = RunShellCommand("pdftotext -layout -f " + k + " -l " + k + " " +
                                          ShellQuoted(pdf) + " - 2>/dev/null");
  return run.exitCode == 0 ? run.out : std::string();
}

// Page k (from 1) of the PDF at path as an image at dpi; a null image when it cannot be read.
inline QImage PdfPageImageAt(const std::string& pdf, const std::string& dir, int page, int dpi) {
  const std::string stem = dir + "/pdf-page-" + std::to_string(page);
  const std::string k = std::to_string(page);
  const ToolOutcome run =
      RunShellCommand("pdftoppm -r " + std::to_string(dpi) + " -png -f " + k + " -l " + k +
                      " -singlefile " + ShellQuoted(pdf) + " " + ShellQuoted(stem) + " 2>&1");
  if (run.exitCode != 0) return QImage();
  return QImage(QString::fromStdString(stem + ".png")).convertToFormat(QImage::Format_RGB32);
}

// True when a pixel within distance pixels of (x, y) satisfies test.
template <class Test>
bool NearPixel(const QImage& image, int x, int y, int distance, Test test) {
  for (int dy = -distance; dy <= distance; ++dy)
    for (int dx = -distance; dx <= distance; ++dx)
      if (image.valid(x + dx, y + dy) && test(image.pixel(x + dx, y + dy))) return true;
  return false;
}

}  // namespace orvane::test
