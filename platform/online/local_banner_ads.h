#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/online/banner_ads.h"

namespace engine {

// A banner client that serves no ads: each view draws a grey placeholder strip or rectangle on
// the UI canvas where a real banner would stand, and every view counts the ads it was asked to
// load, so a run or a test can see what the game asked for.
class LocalBannerAdClient : public BannerAdClient {
 public:
  // What one view was asked so far.
  struct Record {
    std::string adUnitId;
    AdSize size;
    AdPosition position = AdPosition::Top;
    int loads = 0;
    bool visible = true;
    // On screen: an ad has loaded and the view is not hidden.
    bool shown() const { return loads > 0 && visible; }
  };

  std::shared_ptr<BannerView> createBanner(const std::string& adUnitId, AdSize size, AdPosition position) override;

  // Every view made so far, oldest first.
  std::vector<const Record*> records() const;
  // Views made for one ad unit.
  std::vector<const Record*> recordsFor(const std::string& adUnitId) const;

  // Canvas pixels per density-independent pixel: the 1080-pixel-wide canvas is a 360 dp phone.
  static constexpr float kCanvasPerDp = 3.0f;
  // The height the client picks for a smart banner on a portrait phone.
  static constexpr int kSmartBannerHeightDp = 50;

 private:
  class View;
  std::vector<std::shared_ptr<View>> views_;
};

}  // namespace engine
