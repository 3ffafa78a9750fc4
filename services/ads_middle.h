#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/online/banner_ads.h"

// The middle banner: a 300 by 250 rectangle at the top centre, shown while a pause panel or
// the exit confirmation is open and loaded afresh at every show. The first one created survives
// scene loads; a later one removes itself.
class AdsMiddle : public engine::Component {
 public:
  static engine::Ref<AdsMiddle> Instance;

  void awake() override;
  void start() override;

  // Loads a new ad with the request made on the first frame, then shows the banner.
  void MiddleShowBanner();
  void MiddleHideBanner();

 private:
  void RequestBanner();

  bool duplicate_ = false;
  std::shared_ptr<engine::BannerView> Middlebanner;
  engine::AdRequest request;
};
