/*
 * Finds the bridge to the framework and keeps the references it hands out from leaking. current()
 * asks the runtime's services first and falls back to a bridge that fails each request. Results
 * then pass through holdObject(), which turns an object into a ScopedRef, or discardValue(), which
 * gives an unwanted object straight back.
 */
#include "platform/bridge/bridge.h"

#include <utility>

#include "platform/core/runtime.h"

namespace engine::bridge {
namespace {

// What a platform without the framework answers.
class AbsentBridge final : public Bridge {
 public:
  Result<FrameworkRef> currentActivity() override { return Result<FrameworkRef>::failure(kWhy); }
  Result<FrameworkRef> findClass(std::string_view) override { return Result<FrameworkRef>::failure(kWhy); }
  Result<FrameworkRef> newObject(FrameworkRef, const Args&) override { return Result<FrameworkRef>::failure(kWhy); }
  Result<Value> staticField(FrameworkRef, std::string_view) override { return Result<Value>::failure(kWhy); }
  Result<Value> call(FrameworkRef, std::string_view, const Args&) override { return Result<Value>::failure(kWhy); }
  Result<Value> callStatic(FrameworkRef, std::string_view, const Args&) override {
    return Result<Value>::failure(kWhy);
  }
  // Nothing to do, since this bridge hands out no references.
  void release(FrameworkRef) override {}

 private:
  static constexpr const char* kWhy = "no framework classes on this platform";
};

}  // namespace

Bridge& current() {
  if (Runtime* runtime = Runtime::current()) {
    if (Bridge* bridge = runtime->services().find<Bridge>()) return *bridge;
  }
  static AbsentBridge absent;
  return absent;
}

// The source is left without a bridge, so its destructor releases nothing and the reference has
// one owner.
ScopedRef::ScopedRef(ScopedRef&& other) noexcept
    : bridge_(std::exchange(other.bridge_, nullptr)), ref_(std::exchange(other.ref_, {})) {}

ScopedRef& ScopedRef::operator=(ScopedRef&& other) noexcept {
  // Without this test, assigning an object to itself would release the reference it is meant to
  // keep.
  if (this != &other) {
    reset();
    bridge_ = std::exchange(other.bridge_, nullptr);
    ref_ = std::exchange(other.ref_, {});
  }
  return *this;
}

void ScopedRef::reset() {
  if (bridge_ && !ref_.isNull()) bridge_->release(ref_);
  bridge_ = nullptr;
  ref_ = {};
}

Result<ScopedRef> holdObject(Bridge& bridge, Result<FrameworkRef> result) {
  if (!result) return Result<ScopedRef>::failure(result.error());
  if (result->isNull()) return Result<ScopedRef>::failure("returned null");
  return ScopedRef(bridge, *result);
}

Result<ScopedRef> holdObject(Bridge& bridge, Result<Value> result) {
  if (!result) return Result<ScopedRef>::failure(result.error());
  // The reference converts to a successful Result<FrameworkRef>, so the overload above also
  // catches a null reference here.
  if (const FrameworkRef* ref = std::get_if<FrameworkRef>(&*result)) return holdObject(bridge, *ref);
  if (std::holds_alternative<Null>(*result)) return Result<ScopedRef>::failure("returned null");
  return Result<ScopedRef>::failure("returned " + std::string(kindName(*result)) + ", not an object");
}

Status discardValue(Bridge& bridge, Result<Value> result) {
  if (!result) return Status::failure(result.error());
  // The kinds other than an object own nothing in the framework and need no release.
  if (const FrameworkRef* ref = std::get_if<FrameworkRef>(&*result)) bridge.release(*ref);
  return Null{};
}

}  // namespace engine::bridge
