#include "services/admob_top.h"

#include "platform/core/runtime.h"
#include "services/ad_units.h"

engine::Ref<AdmobTop> AdmobTop::Instance;

void AdmobTop::awake() {
  if (Instance) {
    // The menu scene was loaded again: the first slot and its banner carry on.
    duplicate_ = true;
    engine::runtime().remove(object());
    return;
  }
  Instance = this;
  engine::runtime().keepAcrossLoads(object());
}

void AdmobTop::start() {
  if (!duplicate_) RequestBanner();
}

void AdmobTop::RequestBanner() {
  auto& ads = engine::bannerAds();
  banner = ads.createBanner(ad_units::kTopBanner, engine::AdSize::smartBanner(), engine::AdPosition::Top);
  banner->loadAd(ads.buildDefaultRequest());
}

void AdmobTop::ShowBanner() {
  if (banner) banner->show();
}

void AdmobTop::HideBanner() {
  if (banner) banner->hide();
}

void AdmobTop::AdTopDestroy() {}
