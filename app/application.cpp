#include "app/application.h"

#include <cstdio>
#include <iostream>

#include "app/summary.h"
#include "platform/app/app_services.h"
#include "platform/audio/audio_output.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/prefs/preference_store.h"
#include "scenes/scene_catalog.h"

namespace {
constexpr float kHeadlessFrameTime = 1.0f / 60.0f;
constexpr std::int64_t kDefaultHeadlessFrames = 600;
}  // namespace

Application::Application(Options options) : options_(std::move(options)) {}

Application::~Application() {
  runtime_.reset();
  engine::setAudioOutput(nullptr);
}

int Application::run() {
  if (!setUp()) return 2;
  if (!options_.headless) {
    engine::log::error("this build has no window yet; run with --headless (see --help)");
    return 1;
  }
  runHeadless();
  std::cout << summarize(*runtime_, framesRun_).dump() << std::endl;
  shutDown();
  return 0;
}

bool Application::setUp() {
  runtime_ = std::make_unique<engine::Runtime>();
  engine::Runtime& runtime = *runtime_;
  registerScenes(runtime.scenes());
  const std::string firstScene = options_.scene.value_or(runtime.scenes().name(0));
  if (!runtime.scenes().indexOf(firstScene)) {
    std::fprintf(stderr, "ringfall: no scene named '%s'\n", firstScene.c_str());
    return false;
  }

  const std::filesystem::path dataDir =
      options_.dataDir ? std::filesystem::path(*options_.dataDir) : engine::defaultDataDir();
  auto& store = runtime.services().own(std::make_unique<engine::PreferenceStore>(dataDir));
  for (const auto& [key, value] : options_.prefs) store.setInt(key, value);
  if (!options_.prefs.empty()) store.save();

  auto& app = runtime.services().own(std::make_unique<engine::AppServices>());
  app.setPlatform(options_.platform);
  app.setDeviceLanguage(engine::languageFromEnvironment());
  app.setUrlOpening(!options_.headless);

  audio_ = engine::AudioOutput::open(options_.headless ? engine::AudioOutput::Mode::None
                                                       : engine::AudioOutput::Mode::Device);
  engine::setAudioOutput(audio_.get());

  if (options_.seed) runtime.random().seed(*options_.seed);
  runtime.loadSceneNow(firstScene);
  return true;
}

void Application::runHeadless() {
  const std::int64_t frames = options_.frames.value_or(kDefaultHeadlessFrames);
  while (framesRun_ < frames && !engine::app().quitRequested()) {
    runtime_->runFrame(kHeadlessFrameTime);
    ++framesRun_;
  }
}

void Application::shutDown() {
  // Writes that no component saved are kept on a clean quit.
  auto& store = engine::prefs();
  if (store.hasUnsavedChanges()) store.save();
}
