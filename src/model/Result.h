#pragma once
// A value or the reason it could not be had, for ordinary failures such as a bad file;
// Status for a step that gives no value. Both must be looked at: dropping one is a warning.

#include <cassert>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace orvane {

struct Error {
  std::string message;  // plain words for the user, naming what failed
};

// The outcome of a step that gives no value: ok, or the reason it failed.
class [[nodiscard]] Status {
 public:
  Status(Error error) : error_(std::move(error)) {}
  static Status Ok() { return Status(); }

  bool ok() const { return !error_.has_value(); }
  const Error& error() const {
    assert(!ok());
    return *error_;
  }

 private:
  Status() = default;
  std::optional<Error> error_;
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : v_(std::move(value)) {}
  Result(Error error) : v_(std::move(error)) {}
  // The result of another type whose value makes one of this type.
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_constructible_v<T, U&&>) Result(Result<U>&& other)
      : v_(other.ok() ? std::variant<T, Error>(T(std::move(*other)))
                      : std::variant<T, Error>(other.error())) {}

  bool ok() const { return std::holds_alternative<T>(v_); }
  explicit operator bool() const { return ok(); }

  T& value() {
    assert(ok());
    return std::get<T>(v_);
  }
  const T& value() const {
    assert(ok());
    return std::get<T>(v_);
  }
  T& operator*() { return value(); }
  const T& operator*() const { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  const Error& error() const {
    assert(!ok());
    return std::get<Error>(v_);
  }

 private:
  std::variant<T, Error> v_;
};

}  // namespace orvane
