#include "services/ads_middle.h"

#include "platform/core/runtime.h"
#include "services/ad_units.h"
#include "services/kept_slot.h"

engine::Ref<AdsMiddle> AdsMiddle::Instance;

// A reload of the menu scene brings a second slot; the first one and its banner carry on.
void AdsMiddle::awake() { duplicate_ = !claimKeptSlot(Instance, *this); }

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
