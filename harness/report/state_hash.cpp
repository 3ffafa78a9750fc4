/*
 * Feeds the end state of a run into one running 64-bit hash and returns it as hex text. stateHash
 * adds the objects, then the game's counters, then the preferences, all to the same Fnv1a, so the
 * result depends on the order and width of each value. Adding, dropping or reordering a field
 * makes hashes recorded before the change stop matching.
 */
#include "harness/report/state_hash.h"

#include <cstdint>
#include <iomanip>
#include <sstream>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "harness/autoplay/run_tally.h"
#include "helix/game_manager3.h"
#include "modes/flappy/game_state_manager.h"
#include "modes/flappy/score_manager_script.h"
#include "platform/core/runtime.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/prefs/preference_store.h"

namespace {

// FNV-1a, 64 bits.
class Fnv1a {
 public:
  void add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    // The product wraps modulo 2^64, which unsigned arithmetic defines.
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
  }
  // Text goes in with its length, so that "ab" + "c" and "a" + "bc" differ.
  void add(const std::string& text) {
    addCount(text.size());
    add(text.data(), text.size());
  }
  // Hashes the value's raw bytes, so T must have no padding or pointers. Floats count bit for bit:
  // 0.0f and -0.0f differ although they compare equal.
  template <class T>
  void addValue(const T& value) {
    add(&value, sizeof value);
  }
  // Sizes as 64 bits everywhere, so that a 32-bit size_t (WebAssembly) hashes alike.
  void addCount(std::size_t count) { addValue(static_cast<std::uint64_t>(count)); }
  void add(glm::vec3 v) {
    addValue(v.x);
    addValue(v.y);
    addValue(v.z);
  }
  void add(glm::quat q) {
    addValue(q.w);
    addValue(q.x);
    addValue(q.y);
    addValue(q.z);
  }
  std::string hex() const {
    std::ostringstream out;
    // Zero padding keeps the width at 16: a hash of 0x2a prints as 000000000000002a.
    out << std::hex << std::setw(16) << std::setfill('0') << hash_;
    return out.str();
  }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

void addObject(Fnv1a& hash, const engine::Object& object) {
  hash.add(object.name());
  hash.add(object.tag());
  hash.addValue(object.activeSelf());
  // The child count brings in the shape of the tree: moving an object to another parent changes
  // the count of both parents.
  hash.addCount(object.children().size());
  hash.add(object.localPosition());
  hash.add(object.localRotation());
  hash.add(object.localScale());
  if (const auto* body = object.getComponent<engine::Rigidbody>()) {
    hash.add(body->velocity());
    hash.add(body->angularVelocity());
  }
  if (const auto* body = object.getComponent<engine::Rigidbody2D>()) {
    const glm::vec2 v = body->velocity();
    hash.addValue(v.x);
    hash.addValue(v.y);
  }
}

void addGame(Fnv1a& hash, engine::Runtime& runtime) {
  hash.addValue(GameManager3::currentLevelIndex);
  hash.addValue(GameManager3::gameOver);
  hash.addValue(GameManager3::levelCompleted);
  const GameManager3* run = GameManager3::instance.get();
  // Added ahead of the counters, so that a missing manager and one whose counters are zero hash
  // differently.
  hash.addValue(run != nullptr);
  if (run) {
    hash.addValue(run->numberOfPassedRings);
    hash.addValue(run->score);
  }
  const RunTally* tally = runtime.services().find<RunTally>();
  // A missing tally hashes like one that has counted nothing. The tally is read as it stands;
  // summarize calls observe before it asks for the hash.
  hash.addValue(tally ? tally->levelsCompleted() : std::int64_t{0});
  hash.addValue(tally ? tally->runsLost() : std::int64_t{0});
  hash.addValue(runtime.time().timeScale());
  hash.addValue(GameStateManager::GameState);
  hash.addValue(ScoreManagerScript::Score);
}

}  // namespace

std::string stateHash(engine::Runtime& runtime) {
  Fnv1a hash;
  runtime.forEachObject([&](const engine::Object& object) { addObject(hash, object); });
  addGame(hash, runtime);
  for (const auto& [key, value] : engine::prefs().values()) {
    hash.add(key);
    hash.addValue(value);
  }
  return hash.hex();
}
