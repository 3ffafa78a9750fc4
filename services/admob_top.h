#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/online/banner_ads.h"

// The top banner: a full-width strip, loaded once and kept for the whole run of the
// application. The first one created survives scene loads; a later one removes itself.
class AdmobTop : public engine::Component {
 public:
  static engine::Ref<AdmobTop> Instance;

  void awake() override;
  void start() override;

  // Shows the banner again without loading a new ad.
  void ShowBanner();
  void HideBanner();
  // Kept for the scene's bindings; the banner lives until the application ends.
  void AdTopDestroy();

 private:
  void RequestBanner();

  bool duplicate_ = false;
  std::shared_ptr<engine::BannerView> banner;
};
