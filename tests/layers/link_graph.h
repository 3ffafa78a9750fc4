#pragma once

#include <istream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The graph of our libraries and executables that CMake writes at configure time
// (ringfall_write_link_graph in cmake/Modules.cmake).
struct LinkGraph {
  std::vector<std::pair<std::string, std::string>> folders;  // target, folder, in build order
  std::multimap<std::string, std::string> links;             // what a target's sources compile against
  std::multimap<std::string, std::string> passes;            // what reaches those that link the target
  std::vector<std::string> order;                            // targets in the order the graph names them

  static LinkGraph parse(std::istream& in);

  // Whether some target is built from `folder`.
  bool knows(const std::string& folder) const;
  // The folders whose headers the sources of `folder` see: their own, those of what their
  // targets link, and what those pass on, however far.
  std::set<std::string> seenFrom(const std::string& folder) const;
};

// The build's own graph.
LinkGraph readLinkGraph();
