#pragma once

#include <string_view>

#include "platform/bridge/bridge_value.h"

namespace engine::bridge {

// The engine's own class on the phone; its static field kCurrentActivityField holds the activity
// that hosts the game (what currentActivity() gives).
inline constexpr std::string_view kEngineClass = "com.ringfall.engine.Engine";
inline constexpr std::string_view kCurrentActivityField = "currentActivity";

// The way to the phone's framework classes (Java on Android). Every operation can fail: the
// class is unknown, no method takes such arguments, a reference is stale, the framework threw.
// Every framework object handed out, a class included, is a reference the caller owns and gives
// back with release(); releasing twice, a stale or a null reference does nothing.
class Bridge {
 public:
  virtual ~Bridge() = default;

  // The activity that hosts the engine on the phone.
  virtual Result<FrameworkRef> currentActivity() = 0;
  // A class by its full name, such as "android.content.Intent".
  virtual Result<FrameworkRef> findClass(std::string_view name) = 0;
  // A new object of the class, made by the constructor that takes these arguments.
  virtual Result<FrameworkRef> newObject(FrameworkRef cls, const Args& args = {}) = 0;
  virtual Result<Value> staticField(FrameworkRef cls, std::string_view name) = 0;
  // A method without a result gives Null.
  virtual Result<Value> call(FrameworkRef object, std::string_view method, const Args& args = {}) = 0;
  virtual Result<Value> callStatic(FrameworkRef cls, std::string_view method, const Args& args = {}) = 0;
  virtual void release(FrameworkRef ref) = 0;
};

// The bridge of the current runtime; where there is none (a desktop), one that refuses every
// operation.
Bridge& current();

// Owns one reference and releases it when it goes, so that every way out of a sequence of calls
// gives its references back (in the reverse order of taking them, as scopes end).
class ScopedRef {
 public:
  ScopedRef() = default;
  ScopedRef(Bridge& bridge, FrameworkRef ref) : bridge_(&bridge), ref_(ref) {}
  ScopedRef(ScopedRef&& other) noexcept;
  ScopedRef& operator=(ScopedRef&& other) noexcept;
  ScopedRef(const ScopedRef&) = delete;
  ScopedRef& operator=(const ScopedRef&) = delete;
  ~ScopedRef() { reset(); }

  FrameworkRef get() const { return ref_; }
  // Releases the reference now.
  void reset();

 private:
  Bridge* bridge_ = nullptr;
  FrameworkRef ref_;
};

// A result that must be a framework object, taken into ownership; a failure, a null object or
// a value of another kind fails (a null object: "returned null").
Result<ScopedRef> holdObject(Bridge& bridge, Result<FrameworkRef> result);
Result<ScopedRef> holdObject(Bridge& bridge, Result<Value> result);
// For calls whose result is not used: releases an object it returned; only success counts.
Status discardValue(Bridge& bridge, Result<Value> result);

}  // namespace engine::bridge
