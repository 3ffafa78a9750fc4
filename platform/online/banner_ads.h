#pragma once

#include <memory>
#include <string>

namespace engine {

// A banner's size in density-independent pixels. The smart size spans the screen's width with a
// height the client picks for the device.
struct AdSize {
  int width = 0;
  int height = 0;
  bool smart = false;

  static AdSize smartBanner() { return {0, 0, true}; }
  static AdSize mediumRectangle() { return {300, 250, false}; }
};

enum class AdPosition { Top, Bottom, Center };

// An ad request. The game asks for the client's default request and adds nothing to it.
struct AdRequest {};

// One banner view of the ad client. A view shows its ad at its position as soon as one has
// loaded, unless it was hidden; show and hide change only whether it is visible.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void loadAd(const AdRequest& request) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
};

// The banner-advertising client. Loads complete inside the client and report nothing back.
class BannerAdClient {
 public:
  virtual ~BannerAdClient() = default;
  virtual std::shared_ptr<BannerView> createBanner(const std::string& adUnitId, AdSize size, AdPosition position) = 0;
  AdRequest buildDefaultRequest() const { return {}; }
};

// The current runtime's banner client; a local placeholder client when none was provided.
BannerAdClient& bannerAds();

}  // namespace engine
