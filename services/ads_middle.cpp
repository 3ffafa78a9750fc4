#include "services/ads_middle.h"

#include "platform/core/runtime.h"
#include "services/ad_units.h"

engine::Ref<AdsMiddle> AdsMiddle::Instance;

void AdsMiddle::awake() {
  if (Instance) {
    // The menu scene was loaded again: the first slot and its banner carry on.
    duplicate_ = true;
    engine::runtime().remove(object());
    return;
  }
  Instance = this;
  engine::runtime().keepAcrossLoads(object());
}

void AdsMiddle::start() {
  if (!duplicate_) RequestBanner();
}

void AdsMiddle::RequestBanner() {
  auto& ads = engine::bannerAds();
  Middlebanner = ads.createBanner(ad_units::kMiddleBanner, engine::AdSize::mediumRectangle(), engine::AdPosition::Top);
  request = ads.buildDefaultRequest();
}

void AdsMiddle::MiddleShowBanner() {
  if (!Middlebanner) return;
  Middlebanner->loadAd(request);
  Middlebanner->show();
}

void AdsMiddle::MiddleHideBanner() {
  if (Middlebanner) Middlebanner->hide();
}
