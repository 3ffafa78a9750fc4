/*
 * Switches the banners through each slot's static Instance, checked separately; opening loads a
 * fresh middle ad, while closing shows the top one already loaded.
 */
#include "shell/banner_pair.h"

#include "services/admob_top.h"
#include "services/ads_middle.h"

namespace banner_pair {

void showMiddleHideTop() {
  if (auto* middle = AdsMiddle::Instance.get()) middle->MiddleShowBanner();
  if (auto* top = AdmobTop::Instance.get()) top->HideBanner();
}

void hideMiddleShowTop() {
  if (auto* middle = AdsMiddle::Instance.get()) middle->MiddleHideBanner();
  if (auto* top = AdmobTop::Instance.get()) top->ShowBanner();
}

}  // namespace banner_pair
