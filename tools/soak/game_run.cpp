/*
 * Gives the stages their shared ways to run the game: the environment without devices, the test
 * for problem lines, and a complete run through GameChild whose results are copied out before the
 * child object goes.
 */
#include "tools/soak/game_run.h"

#include "tools/soak/game_child.h"

namespace soak {

std::vector<std::string> gameEnvironment() {
  return {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null", "SDL_AUDIODRIVER=dummy"};
}

bool isProblemLine(const std::string& line) { return line.starts_with("[warning]") || line.starts_with("[error]"); }

FinishedRun runToEnd(const std::string& exe, const std::vector<std::string>& args, const std::vector<std::string>& env,
                     std::chrono::seconds timeout) {
  GameChild game(exe, args, env);
  FinishedRun run;
  run.started = game.started();
  // A run that never started keeps status -1 and empty output.
  if (!run.started) return run;
  run.status = game.finish(GameChild::Clock::now() + timeout);
  run.out = game.out();
  run.errLines = game.errLines();
  return run;
}

std::string lastLine(const FinishedRun& run) { return run.errLines.empty() ? "(none)" : run.errLines.back(); }

}  // namespace soak
