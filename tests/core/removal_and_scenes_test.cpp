/*
 * Tests how a Runtime puts off disruptive work: objects passed to remove() and scenes asked for
 * with loadScene() change over when the running frame ends, not in the middle of its updates.
 * Components make such calls from update() and note what they saw in a place that outlives them,
 * and the tests read those notes after runFrame(). The remaining tests cover handles whose object
 * is gone and the order and filters of lookups.
 */
#include <gtest/gtest.h>

#include "platform/core/runtime.h"

namespace {

using engine::Object;
using engine::ObjectRef;
using engine::Runtime;

class Marker : public engine::Component {};

// Removes its own object on its first update and notes what it saw; the notes outlive it.
struct RemovalNotes {
  int updates = 0;
  // Both flags start at the opposite of what the test expects, so it cannot pass on values that
  // update() never wrote.
  bool foundAfterRemove = true;
  bool existsAfterRemove = false;
};

class SelfRemover : public engine::Component {
 public:
  explicit SelfRemover(RemovalNotes& notes) : notes_(notes) {}
  void update() override {
    ++notes_.updates;
    engine::runtime().remove(object());
    notes_.foundAfterRemove = engine::runtime().findFirst<SelfRemover>() != nullptr;
    notes_.existsAfterRemove = ObjectRef(object()).exists();
  }

 private:
  // The component is destroyed with its object while the test still needs the notes, so they
  // belong to the caller and must exist whenever update() runs.
  RemovalNotes& notes_;
};

class SceneSwitcher : public engine::Component {
 public:
  void update() override {
    engine::runtime().loadScene("B");
    // Read straight after the request, so it still names the scene the frame began in: "A" in the
    // test below, although "B" has been asked for.
    sceneDuringFrame = engine::runtime().activeSceneName();
  }
  // Static because the component goes away with its scene before the test can read it.
  static inline std::string sceneDuringFrame;
};

TEST(Removal, HappensAtTheEndOfTheFrameWithChildren) {
  Runtime runtime;
  Object& parent = runtime.createObject("parent");
  RemovalNotes notes;
  parent.addComponent<SelfRemover>(notes);
  Object& child = runtime.createObject("child", &parent);
  child.setTag("Player");
  ObjectRef parentRef(parent), childRef(child);

  // The first frame updates and then removes; the second would raise updates to 2 if the component
  // were still run.
  runtime.runFrame(0.016f);
  runtime.runFrame(0.016f);
  EXPECT_EQ(notes.updates, 1) << "no update after the removal";
  EXPECT_FALSE(notes.foundAfterRemove) << "lookups skip an object queued for removal";
  EXPECT_TRUE(notes.existsAfterRemove) << "the object exists until the end of the frame";
  EXPECT_FALSE(parentRef.exists());
  EXPECT_FALSE(childRef.exists());
  EXPECT_EQ(runtime.findWithTag("Player"), nullptr);
}

TEST(Removal, StaleHandleNeverResolvesToANewObject) {
  Runtime runtime;
  Object& first = runtime.createObject("first");
  ObjectRef stale(first);
  runtime.remove(first);
  runtime.runFrame(0.0f);
  Object& second = runtime.createObject("second");  // reuses the slot
  // The index is the same for both objects, so a handle must hold more than the index for the
  // stale one to be told apart.
  EXPECT_EQ(second.handle().index, stale.handle().index);
  EXPECT_FALSE(stale.exists());
  EXPECT_EQ(stale.get(), nullptr);
}

TEST(Removal, ReferenceFromAnEarlierRuntimeResolvesToNothing) {
  engine::ObjectHandle old;
  {
    Runtime runtime;
    old = runtime.createObject("x").handle();
  }
  Runtime runtime;
  runtime.createObject("y");
  EXPECT_FALSE(engine::isAlive(old));
}

TEST(Lookup, FirstActiveByTypeAndTagInCreationOrder) {
  Runtime runtime;
  Object& hidden = runtime.createObject("hidden");
  hidden.addComponent<Marker>();
  hidden.setTag("Player");
  // This object comes first and matches both type and tag, so only its being inactive keeps
  // lookups from returning it.
  hidden.setActive(false);
  Object& shown = runtime.createObject("shown");
  auto& marker = shown.addComponent<Marker>();
  shown.setTag("Player");
  Object& later = runtime.createObject("later");
  later.addComponent<Marker>();

  EXPECT_EQ(runtime.findFirst<Marker>(), &marker);
  EXPECT_EQ(runtime.findWithTag("Player"), &shown);
  EXPECT_EQ(runtime.findWithTag("player"), nullptr) << "tags are case-sensitive";
  // Disabling the component is enough to hide it from findFirst although its object stays active,
  // so the next in creation order is found.
  marker.setEnabled(false);
  EXPECT_EQ(runtime.findFirst<Marker>(), later.getComponent<Marker>());
}

TEST(SceneLoad, ReplacesTheSceneAtTheEndOfTheFrameAndKeepsKeptObjects) {
  Runtime runtime;
  runtime.scenes().add("A", [](Runtime& rt) {
    rt.createObject("switcher").addComponent<SceneSwitcher>();
    Object& kept = rt.createObject("kept");
    rt.createObject("kept child", &kept);
    rt.keepAcrossLoads(kept);
  });
  runtime.scenes().add("B", [](Runtime& rt) { rt.createObject("b object").addComponent<Marker>(); });
  runtime.loadSceneNow("A");
  // Dereferenced without a check, so scene A must already be built; loadSceneNow() does that at
  // once, where loadScene() would wait for a frame.
  ObjectRef switcher(runtime.findFirst<SceneSwitcher>()->object());

  runtime.runFrame(0.016f);
  EXPECT_EQ(SceneSwitcher::sceneDuringFrame, "A");
  EXPECT_EQ(runtime.activeSceneName(), "B");
  EXPECT_EQ(runtime.activeSceneIndex(), 1);
  EXPECT_FALSE(switcher.exists());
  EXPECT_NE(runtime.findFirst<Marker>(), nullptr);
  std::vector<std::string> names;
  runtime.forEachObject([&](const Object& o) { names.push_back(o.name()); });
  // Only "kept" was passed to keepAcrossLoads(), so its child survives through its parent, and the
  // new scene's object comes after both.
  EXPECT_EQ(names, (std::vector<std::string>{"kept", "kept child", "b object"}));
}

TEST(SceneLoad, ByIndexAndUnknownNamesAreIgnored) {
  Runtime runtime;
  runtime.scenes().add("A", [](Runtime& rt) { rt.createObject("a"); });
  runtime.scenes().add("B", [](Runtime& rt) { rt.createObject("b"); });
  runtime.loadSceneNow("A");
  runtime.loadScene("Nowhere");
  // Two scenes are registered, so the valid indexes are 0 and 1.
  runtime.loadScene(7);
  runtime.runFrame(0.0f);
  EXPECT_EQ(runtime.activeSceneName(), "A");
  runtime.loadScene(1);
  runtime.runFrame(0.0f);
  EXPECT_EQ(runtime.activeSceneName(), "B");
}

}  // namespace
