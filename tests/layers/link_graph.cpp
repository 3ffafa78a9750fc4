/*
 * Reads the build's link graph from lines of three words and answers which folders' headers a
 * folder's sources see. What parse collects, knows and seenFrom only read.
 */
#include "tests/layers/link_graph.h"

#include <algorithm>
#include <fstream>
#include <sstream>

LinkGraph LinkGraph::parse(std::istream& in) {
  LinkGraph graph;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string kind, target, other;
    // A line of fewer than three words is skipped; words after the third are ignored.
    if (!(words >> kind >> target >> other)) continue;
    if (std::find(graph.order.begin(), graph.order.end(), target) == graph.order.end()) graph.order.push_back(target);
    if (kind == "folder") graph.folders.emplace_back(target, other);
    if (kind == "link") graph.links.emplace(target, other);
    if (kind == "pass") graph.passes.emplace(target, other);
  }
  return graph;
}

bool LinkGraph::knows(const std::string& folder) const {
  return std::any_of(folders.begin(), folders.end(), [&](const auto& f) { return f.second == folder; });
}

std::set<std::string> LinkGraph::seenFrom(const std::string& folder) const {
  std::set<std::string> reached;
  std::vector<std::string> stack;
  for (const auto& [target, dir] : folders) {
    if (dir != folder) continue;
    stack.push_back(target);
    const auto [begin, end] = links.equal_range(target);
    // Direct links count even when private; beyond them only passes are followed. If ui links core
    // and core passes input, ui sees both, but a target linking ui does not see core unless ui
    // passes it.
    for (auto it = begin; it != end; ++it) stack.push_back(it->second);
  }
  while (!stack.empty()) {
    const std::string target = stack.back();
    stack.pop_back();
    // A target already reached is not expanded again, so circular passes still end.
    if (!reached.insert(target).second) continue;
    const auto [begin, end] = passes.equal_range(target);
    for (auto it = begin; it != end; ++it) stack.push_back(it->second);
  }
  std::set<std::string> seen;
  for (const auto& [target, dir] : folders) {
    if (reached.count(target)) seen.insert(dir);
  }
  return seen;
}

LinkGraph readLinkGraph() {
  std::ifstream in(RINGFALL_LINK_GRAPH);
  return LinkGraph::parse(in);
}
