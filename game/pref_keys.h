#pragma once

#include <cstdint>

// Every key of the preference store, with the default its readers use when it is absent.
namespace pref_keys {

struct Key {
  const char* name;
  std::int32_t defaultValue;
};

// Sound switch: 0 = sound on, 1 = sound off. Each menu reads it with its own field as default.
inline constexpr Key kSoundCheck{"SoundCheck", 0};
// Score of the last lost helix run.
inline constexpr Key kScore{"score", 0};
// Best score of a lost helix run.
inline constexpr Key kBestScore{"bestscore", 0};
// Best score of the ball-throw mode; its own key, apart from the helix best.
inline constexpr Key kThrowBestScore{"BestScore", 0};
// Number of the helix level to play; the first level is 1.
inline constexpr Key kCurrentLevelIndex{"CurrentLevelIndex", 1};
// Display language: 0 = follow the device, 1 to 30 = a language of the language table.
inline constexpr Key kLanguageStats{"LanguageStats", 0};
// 1 once the player has confirmed a language choice.
inline constexpr Key kLanguageCheck{"LanguageCheck", 0};

inline constexpr Key kAll[] = {kSoundCheck,        kScore,         kBestScore,    kThrowBestScore,
                               kCurrentLevelIndex, kLanguageStats, kLanguageCheck};

}  // namespace pref_keys
