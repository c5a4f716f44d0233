#pragma once
// Reading the tables of a board file through the board reader process, so that a damaged
// file can crash or hang only that process, never the viewer.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/ReadBoard.h"
#include "model/Result.h"
#include "model/Table.h"
#include "reader/ReaderStream.h"

namespace orvane {

struct ReaderOptions {
  std::string readerPath;                    // the orvane-reader executable; "" for the default
  std::vector<std::string> readerArguments;  // given to the reader before the file: what to read
  std::function<void()> keepResponsive;      // called now and then while waiting
  // Limits of the reader process; 0 takes the value that ScaledReaderLimits gives for the
  // file's size. Tests set short ones.
  double timeoutSeconds = 0;  // wall-clock time
  unsigned cpuSeconds = 0;    // processor time
  uint64_t memoryBytes = 0;   // address space
  StreamLimits stream;        // caps on what the reader may send
};

struct ReaderLimits {
  double timeoutSeconds = 0;
  unsigned cpuSeconds = 0;
  uint64_t memoryBytes = 0;
};

// The reader's memory limit, the same for every file. The reader holds its file and the
// stream it makes of it: about 14 MiB and twice the file's size for a healthy board (the
// 52 MB board of 800,000 rows needs 122 MiB), and at most 2.5 GiB for a file of the
// largest size read, whose stream stops at its cap of 512 MiB.
inline constexpr uint64_t kReaderMemoryBytes = uint64_t{3} << 30;

// The reader's limits for a file of fileSize bytes: generous enough that a large healthy
// board on a slow, busy machine never reaches them. The time limits grow with the file's
// size; the memory limit is kReaderMemoryBytes.
ReaderLimits ScaledReaderLimits(uint64_t fileSize);

// Reads the tables layout, pin and Nail (those of them the file holds) of the board file
// at path. Any failure of the file or of the reader process is an Error in plain words; a
// file larger than kMaxBoardFileBytes is refused before a reader starts.
// The reader runs without a shell, with LC_ALL=C and without MDB* variables, under the
// limits of options; a crash, hang, exceeded limit or invalid output becomes an Error,
// and the reader is always stopped and reaped before this returns. keepResponsive is
// called about every 20 ms while the reader runs.
Result<Tables> ReadBoardFile(const std::string& path, const ReaderOptions& options);

// The reader's stream for the board file at path, with the failures ReadBoardFile gives
// before it decodes the stream.
Result<std::string> ReadReaderStream(const std::string& path, const ReaderOptions& options);

// The board file at path for a load, read as ReadBoardFile reads it, but its stream
// decoded into the board in one pass as it comes (reader/StreamBoard.h): a failure of the
// file or the reader, an invalid stream and the reader's own error are the Error.
Result<BoardFile> ReadBoardFileForLoad(const std::string& path, const ReaderOptions& options);

// False in a build with AddressSanitizer, whose reader needs terabytes of address space:
// there the reader runs without the address-space limit, its memory capped by the sanitizer.
bool ReaderAddressSpaceLimited();

// The orvane-reader beside the running executable, or where an installed program finds
// it; the first of these that exists, otherwise the one beside the executable.
std::string DefaultReaderPath();

// The helper program name as DefaultReaderPath finds the reader: beside the running
// executable, or in the folder where an installed program finds its helpers.
std::string HelperProgramPath(const std::string& name);

}  // namespace orvane
