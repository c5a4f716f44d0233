#pragma once
// A registry held in memory and a program starter that records its calls, for the System
// Info lookups: keys and values as a test sets them, answered as the system functions do.

#include <cstring>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "help/Registry.h"
#include "help/SysInfo.h"

namespace orvane::test {

class FakeRegistry : public Registry {
 public:
  struct Value {
    std::uint32_t type;
    std::string bytes;  // the stored data, NULs included
  };

  // Sets value name of key keyName under HKEY_LOCAL_MACHINE.
  void Set(const std::string& keyName, const std::string& name, Value value) {
    keys_[keyName][name] = std::move(value);
  }
  void SetString(const std::string& keyName, const std::string& name, const std::string& text) {
    Set(keyName, name, {kRegString, text + '\0'});
  }

  bool OpenKey(std::int32_t root, const std::string& keyName, Key& key) override {
    opened.push_back(keyName);
    if (root != kHkeyLocalMachine || !keys_.contains(keyName)) return false;
    key = handles_.size() + 1;
    handles_.push_back(keyName);
    ++openCount;
    return true;
  }

  bool QueryValue(Key key, const std::string& name, std::uint32_t& type, char* data,
                  std::uint32_t& size) override {
    const auto& values = keys_.at(handles_.at(key - 1));
    const auto value = values.find(name);
    if (value == values.end() || value->second.bytes.size() > size) return false;
    std::memcpy(data, value->second.bytes.data(), value->second.bytes.size());
    type = value->second.type;
    size = static_cast<std::uint32_t>(value->second.bytes.size());
    return true;
  }

  void CloseKey(Key) override { ++closeCount; }

  std::vector<std::string> opened;  // every key asked for, in order
  int openCount = 0, closeCount = 0;

 private:
  std::map<std::string, std::map<std::string, Value>> keys_;
  std::vector<std::string> handles_;
};

// A program starter that records what it was asked.
class FakeLauncher : public ProgramLauncher {
 public:
  bool FileExists(const std::string& path) override {
    checked.push_back(path);
    return existing.contains(path);
  }
  bool StartDetached(const std::string& path) override {
    if (throws) throw std::runtime_error("cannot start");
    started.push_back(path);
    return startSucceeds;
  }

  std::set<std::string> existing;
  bool startSucceeds = true;
  bool throws = false;
  std::vector<std::string> checked, started;
};

}  // namespace orvane::test
