#pragma once

class StageLocal;

// The game scene's captions in English: what its labels show when no language is in force.
void giveStartingTexts(StageLocal& local);
