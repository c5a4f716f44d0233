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
// seccomp filter, besides the limits the process was started under. Ok once
// confined; otherwise the Error says why it could not be, and nothing is confined.
Status EnterSandbox(const OutputChannel& out);

// A call the sandbox forbids, for the tests that prove it holds.
enum class ForbiddenCall { Open, Socket, Execute };

// Makes the call (opening path, making a network socket, running path as a program), as a
// library taken over by a damaged file might.
void MakeForbiddenCall(ForbiddenCall call, const std::string& path);

}  // namespace orvane::platform
