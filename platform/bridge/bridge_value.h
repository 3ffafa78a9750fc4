#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine::bridge {

// A reference to a framework object (a class or an instance), owned by whoever received it and
// released through the bridge that made it. A released or foreign reference is stale: using it
// fails and releasing it again does nothing.
struct FrameworkRef {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0: the null reference
  std::uint32_t bridge = 0;      // which bridge made it

  bool isNull() const { return generation == 0; }
  friend bool operator==(const FrameworkRef&, const FrameworkRef&) = default;
};

// The framework's null (an absent object or string).
struct Null {
  friend bool operator==(const Null&, const Null&) = default;
};

// An argument or a result of a framework call.
using Value = std::variant<Null, bool, std::int32_t, std::int64_t, std::string, FrameworkRef>;
using Args = std::vector<Value>;

// "null", "bool", "int", "long", "String" or "object": how a value's kind reads in messages.
std::string_view kindName(const Value& value);

// What a bridge operation gave, or why it gave nothing. Results must be looked at: a framework
// object in one is a reference the caller now owns.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}  // NOLINT: a value is a success
  static Result failure(std::string why) {
    Result result;
    result.error_ = std::move(why);
    return result;
  }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const T& operator*() const& { return *value_; }
  T& operator*() & { return *value_; }
  T&& operator*() && { return std::move(*value_); }
  const T* operator->() const { return &*value_; }
  T* operator->() { return &*value_; }
  // Empty on success.
  const std::string& error() const { return error_; }

 private:
  Result() = default;
  std::optional<T> value_;
  std::string error_;
};

using Status = Result<Null>;

// The result as a value of one kind: fails (with the reason) when the call failed or returned
// another kind, null included.
template <class T>
Result<T> valueAs(const Result<Value>& result) {
  if (!result) return Result<T>::failure(result.error());
  if (const T* value = std::get_if<T>(&*result)) return *value;
  return Result<T>::failure(std::string("returned ") + std::string(kindName(*result)) + ", not " +
                            std::string(kindName(Value{T{}})));
}

}  // namespace engine::bridge
