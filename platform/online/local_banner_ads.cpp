/*
 * Builds banner views that pair a record of what the game asked for with a canvas object whose
 * active state follows that record. createBanner makes a view and the client keeps a shared
 * reference to it, so its record stays readable after the game lets go of its own. Loading,
 * showing and hiding each change the record and then refresh the object. bannerAds returns the
 * client the services already have, or installs this one on first use.
 */
#include "platform/online/local_banner_ads.h"

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/ui/rect.h"
#include "platform/ui/widgets.h"

namespace engine {
namespace {

// Placeholders draw above every panel, as a real banner sits above the game's view.
constexpr int kAdLayer = 1000;

glm::vec2 canvasSizeOf(AdSize size) {
  const float k = LocalBannerAdClient::kCanvasPerDp;
  // A smart banner ignores the width and height in the size: it spans the canvas and is 50 * 3 =
  // 150 canvas pixels high. A plain 320 by 50 banner becomes 960 by 150.
  if (size.smart) return {UiRect::canvasSize().x, LocalBannerAdClient::kSmartBannerHeightDp * k};
  return {static_cast<float>(size.width) * k, static_cast<float>(size.height) * k};
}

glm::vec2 anchorOf(AdPosition position) {
  switch (position) {
    case AdPosition::Top: return {0.5f, 1.0f};
    case AdPosition::Bottom: return {0.5f, 0.0f};
    case AdPosition::Center: return {0.5f, 0.5f};
  }
  return {0.5f, 1.0f};
}

}  // namespace

class LocalBannerAdClient::View : public BannerView {
 public:
  View(std::string adUnitId, AdSize size, AdPosition position) {
    record_.adUnitId = std::move(adUnitId);
    record_.size = size;
    record_.position = position;
    makePlaceholder();
  }

  void loadAd(const AdRequest& /*request*/) override {
    ++record_.loads;
    refresh();
  }
  void show() override {
    record_.visible = true;
    refresh();
  }
  void hide() override {
    record_.visible = false;
    refresh();
  }
  const Record& record() const { return record_; }

 private:
  void makePlaceholder() {
    Runtime* runtime = Runtime::current();
    if (!runtime) return;
    Object& strip = runtime->createObject("Ad " + record_.adUnitId);
    auto& rect = strip.addComponent<UiRect>();
    rect.anchor = anchorOf(record_.position);
    // With the pivot equal to the anchor, a bottom banner at (0.5, 0) rests its own lower edge on
    // the canvas edge and stays wholly inside.
    rect.pivot = rect.anchor;
    rect.size = canvasSizeOf(record_.size);
    rect.layer = kAdLayer;
    auto& image = strip.addComponent<Image>();
    image.color = {0.82f, 0.84f, 0.86f, 1.0f};
    Object& text = runtime->createObject("Ad label", &strip);
    text.addComponent<UiRect>().stretch = true;
    auto& label = text.addComponent<Label>();
    label.setText("Ad");
    label.setFontSize(40.0f);
    label.color = {0.35f, 0.37f, 0.40f, 1.0f};
    runtime->keepAcrossLoads(strip);
    placeholder_ = strip;
    // A new record has no loads, so this keeps the strip hidden until the first loadAd.
    refresh();
  }
  void refresh() {
    // Without a runtime at construction there is no strip, and only the record changes.
    if (Object* strip = placeholder_.get()) strip->setActive(record_.shown());
  }

  Record record_;
  ObjectRef placeholder_;
};

std::shared_ptr<BannerView> LocalBannerAdClient::createBanner(const std::string& adUnitId, AdSize size,
                                                              AdPosition position) {
  log::info("banner view for " + adUnitId);
  auto view = std::make_shared<View>(adUnitId, size, position);
  views_.push_back(view);
  return view;
}

std::vector<const LocalBannerAdClient::Record*> LocalBannerAdClient::records() const {
  std::vector<const Record*> out;
  // The pointers lead into views that views_ keeps alive, so they hold as long as the client does
  // and show later changes.
  for (const auto& view : views_) out.push_back(&view->record());
  return out;
}

std::vector<const LocalBannerAdClient::Record*> LocalBannerAdClient::recordsFor(const std::string& adUnitId) const {
  std::vector<const Record*> out;
  for (const auto& view : views_) {
    if (view->record().adUnitId == adUnitId) out.push_back(&view->record());
  }
  return out;
}

BannerAdClient& bannerAds() {
  Services& services = runtime().services();
  if (auto* existing = services.find<BannerAdClient>()) return *existing;
  return services.own<BannerAdClient>(std::make_unique<LocalBannerAdClient>());
}

}  // namespace engine
