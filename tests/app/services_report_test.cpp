// The end-of-run report of the game services reads whatever client offers its status.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "harness/report/services_report.h"
#include "platform/app/app_services.h"
#include "platform/core/runtime.h"
#include "platform/online/game_services_status.h"
#include "platform/online/local_game_services.h"

namespace {

// A client's status as a platform's own client could give it.
class FixedStatus final : public engine::GameServicesStatus {
 public:
  bool signedIn() const override { return true; }
  // One earned and one not: a report that left out the unearned one, or showed both alike, would
  // differ.
  std::map<std::string, bool> achievements() const override { return {{"first", true}, {"second", false}}; }
  std::optional<std::string> overlay() const override { return "leaderboards"; }
};

TEST(ServicesReport, ShowsTheStatusTheClientOffers) {
  engine::Runtime runtime;
  runtime.services().own(std::make_unique<engine::AppServices>());
  FixedStatus status;
  // The report is handed nothing but the runtime, so it has to find the client through this entry,
  // made under the interface's type and not the client's own.
  runtime.services().provide<engine::GameServicesStatus>(&status);
  const nlohmann::json report = servicesReport(runtime);
  EXPECT_EQ(report["signed_in"], true);
  EXPECT_EQ(report["achievements"], (nlohmann::json{{"first", true}, {"second", false}}));
  EXPECT_EQ(report["overlay"], "leaderboards");
}

TEST(ServicesReport, TheLocalClientOffersItsStatus) {
  engine::Runtime runtime;
  runtime.services().own(std::make_unique<engine::AppServices>());
  engine::LocalGameServices& client = engine::LocalGameServices::install(runtime, {});
  // Holds only if installing the client also entered it under the status interface, where the
  // report looks.
  EXPECT_EQ(runtime.services().find<engine::GameServicesStatus>(), &client);
  client.activate();
  client.authenticate({});
  // The sign-in gets two frames to finish before the report is read; the report must show it by
  // then.
  runtime.runFrame(0.016f);
  runtime.runFrame(0.016f);
  EXPECT_EQ(servicesReport(runtime)["signed_in"], true);
}

}  // namespace
