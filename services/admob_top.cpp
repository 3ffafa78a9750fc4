#include "services/admob_top.h"

#include "platform/core/runtime.h"
#include "services/ad_units.h"
#include "services/kept_slot.h"

engine::Ref<AdmobTop> AdmobTop::Instance;

// A reload of the menu scene brings a second slot; the first one and its banner carry on.
void AdmobTop::awake() { duplicate_ = !claimKeptSlot(Instance, *this); }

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
