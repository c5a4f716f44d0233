// ovdtool convert IN OUT.ovd: writes a board file of the tables a GenCAD or IPC-D-356 file
// reads into; and what ovdtool info says of such a file beyond its board.

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "CadFacts.h"
#include "Subcommands.h"
#include "cad/CadFile.h"
#include "cad/CadTables.h"
#include "jetwriter/JetWriter.h"

namespace orvane::ovdtool {

int Convert(const Args& args) {
  if (args.size() != 2 || args[0].rfind("-", 0) == 0 || args[1].rfind("-", 0) == 0 ||
      AsksForHelp(args))
    return PrintUsage("usage: ovdtool convert IN OUT.ovd\n", AsksForHelp(args));
  Result<CadBoard> board = ReadCadFile(args[0]);
  if (!board) {
    std::fprintf(stderr, "ovdtool: %s\n", board.error().message.c_str());
    return kFailed;
  }
  // Written beside the target and renamed over it, so that a failure leaves no half file.
  const std::string part = args[1] + ".part";
  Result<Written> written = WriteJetFile(part, CadTables(*board));
  std::error_code ec;
  if (written) std::filesystem::rename(part, args[1], ec);
  if (!written || ec) {
    std::filesystem::remove(part, ec);
    std::fprintf(stderr, "ovdtool: %s cannot be written: %s\n", args[1].c_str(),
                 written ? "the file cannot be renamed" : written.error().message.c_str());
    return kFailed;
  }
  std::printf("%s: %s, %zu pins, %zu nails, unit %s\n", args[1].c_str(), FormatName(board->format),
              board->pins.size(), board->nails.size(), board->unit.Name().c_str());
  return kOk;
}

void WriteCadFacts(JsonWriter& j, const std::string& path) {
  if (!CadFormatOfFile(path)) return;
  Result<CadBoard> board = ReadCadFile(path);
  if (!board) return;
  j.Key("format"), j.String(FormatName(board->format));
  j.Key("unit"), j.String(board->unit.Name());
  if (!board->access) return;
  j.Key("potentialAccess");
  j.BeginObject();
  j.Key("nets"), j.Number(double(board->access->nets));
  j.Key("netsWithAccess"), j.Number(double(board->access->netsWithAccess));
  j.Key("percent"), j.Number(std::round(board->access->Percent() * 100) / 100);
  j.EndObject();
}

std::string PotentialAccessLine(const std::string& path) {
  if (!CadFormatOfFile(path)) return "";
  Result<CadBoard> board = ReadCadFile(path);
  if (!board || !board->access) return "";
  const PotentialAccess& a = *board->access;
  char percent[32];
  std::snprintf(percent, sizeof percent, "%.2f", a.Percent());
  return "Potential access: " + std::string(percent) + " % (" + std::to_string(a.netsWithAccess) +
         " of " + std::to_string(a.nets) + " nets with a pad or via a probe reaches)";
}

}  // namespace orvane::ovdtool
