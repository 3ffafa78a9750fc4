#pragma once

namespace engine {
class Runtime;
}

// The sound registry with the game's four effects; every scene that plays them adds one.
void addSoundRegistry(engine::Runtime& runtime);
