#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/app/app_services.h"
#include "platform/core/runtime.h"
#include "platform/prefs/preference_store.h"

namespace {

// A phone can end a paused application without notice: what the game wrote before going to the
// background must already be on disk, while a resume alone writes nothing.
TEST(ApplicationPause, MakesUnsavedPreferencesDurableBeforeTheProcessCanBeKilled) {
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "pause_saves";
  std::filesystem::remove_all(dir);
  engine::Runtime runtime;
  auto& store = runtime.services().own(std::make_unique<engine::PreferenceStore>(dir));
  engine::AppServices app;

  store.setInt("BestScore", 41);
  app.notifyPause(false);
  EXPECT_FALSE(engine::PreferenceStore(dir).hasKey("BestScore"));

  app.notifyPause(true);
  EXPECT_FALSE(store.hasUnsavedChanges());
  EXPECT_EQ(engine::PreferenceStore(dir).getInt("BestScore", 0), 41);
}

}  // namespace
