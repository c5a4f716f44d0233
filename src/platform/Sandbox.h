#pragma once
// The sandbox of a helper program that reads untrusted input: once it has read its input
// whole, it confines itself to what it still needs.

#include <initializer_list>
#include <optional>
#include <string>

#include "model/Result.h"
#include "platform/StandardOutput.h"

namespace orvane::platform {

// Confines the calling process to writing to out and to the null device of its standard
// output and error, managing its memory, and ending. Any other call ends the process at
// once, which the process that started it sees as ChildEnd::How::Forbidden. Linux: a
// seccomp filter, besides the limits the process was started under. nullopt once
// confined; otherwise the Error says why it could not be, and nothing is confined.
std::optional<Error> EnterSandbox(const OutputChannel& out);

// Loads the character conversions from each of the encodings named to UTF-8 and keeps
// them for the life of the process: the C library reads their tables and modules from
// files when a conversion is first opened, which the sandbox forbids. Those that cannot
// be had are left out.
void KeepTextConversionsLoaded(std::initializer_list<const char*> encodings);

// A call the sandbox forbids, for the tests that prove it holds.
enum class ForbiddenCall { Open, Socket, Execute };

// Makes the call (opening path, making a network socket, running path as a program), as a
// library taken over by a damaged file might.
void MakeForbiddenCall(ForbiddenCall call, const std::string& path);

}  // namespace orvane::platform
