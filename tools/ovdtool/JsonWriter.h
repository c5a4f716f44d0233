#pragma once
// A small writer of compact JSON text. Numbers are printed in the shortest form that reads
// back to the same double; a number that is not finite is written as null.

#include <string>
#include <string_view>
#include <vector>

namespace orvane::ovdtool {

class JsonWriter {
 public:
  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }

  // The name of the next member of the open object.
  void Key(std::string_view name);

  void String(std::string_view text);
  void Number(double value);
  // A number already written as JSON number text.
  void NumberText(std::string_view text);
  void Bool(bool value);
  void Null();

  // The text written so far.
  const std::string& Text() const { return out_; }

 private:
  void BeforeValue();
  void Open(char bracket);
  void Close(char bracket);
  void Quoted(std::string_view text);

  std::string out_;
  std::vector<bool> hasItems_;  // one entry per open object or array
  bool afterKey_ = false;
};

}  // namespace orvane::ovdtool
