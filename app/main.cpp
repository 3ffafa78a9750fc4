/*
 * Parses the command line, then either answers at once with the help, a table dump or a text
 * check, or runs the game and passes on its exit status. A command line that cannot be used exits
 * with 2.
 */
#include <cstdio>
#include <iostream>

#include "app/application.h"
#include "app/options.h"
#include "app/recorded_options.h"
#include "app/table_dump.h"
#include "harness/text_check/text_check.h"
#include "platform/bridge/launch_command.h"

int main(int argc, char** argv) {
  engine::bridge::rememberLaunch(argc, argv);
  ScriptedRun parsed = parseOptionsWithScript(argc, argv);
  if (!parsed.options) {
    std::fprintf(stderr, "ringfall: %s\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options->help) {
    std::cout << usage();
    return 0;
  }
  if (parsed.options->dumpTable) return dumpTable(*parsed.options->dumpTable, std::cout, std::cerr);
  if (parsed.options->checkTexts) return checkTexts(std::cout);
  Application application(std::move(*parsed.options), std::move(parsed.script));
  return application.run();
}
