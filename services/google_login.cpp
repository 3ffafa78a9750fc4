/*
 * Configures the game-services client before activating it in start(); Signln() is a separate
 * request whose callback logs the outcome and touches no member.
 */
#include "services/google_login.h"

#include "platform/core/log.h"
#include "platform/online/game_services.h"

void GoogleLogin::start() {
  const engine::GameServicesConfig config = engine::GameServicesConfig::Builder().requestIdToken().build();
  engine::GameServicesClient& client = engine::gameServices();
  client.initialize(config);
  client.activate();
}

void GoogleLogin::Signln() {
  engine::social().authenticate([](bool success) { engine::log::info(success ? "로그인 성공" : "로그인 실패"); });
}
