#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine::durable {

// The few kilobytes a store holds, with room to spare; anything larger is not one of ours.
inline constexpr std::size_t kLargestStore = 4u << 20;

// A store file as read at start: absent, read whole, or refused with the reason. Only a regular
// file of at most kLargestStore bytes is read, and nothing blocks: a FIFO, a device or a folder in
// the store's place is refused without reading a byte of it.
struct StoreRead {
  enum class Outcome { Absent, Read, Refused };
  Outcome outcome = Outcome::Absent;
  std::string bytes;
  std::string problem;
  // The file's permission bits, for a copy of it that must stay as private as it was.
  mode_t mode = 0600;
};

StoreRead readStore(const std::filesystem::path& file);

// Moves an unreadable store out of the way by its name (never copying what it holds), when the
// folder is this game's to write, and says what became of it for the log: "kept as NAME", or
// why it stays where it is.
std::string setAsideUnreadable(const std::filesystem::path& file, bool folderWritable);

}  // namespace engine::durable
