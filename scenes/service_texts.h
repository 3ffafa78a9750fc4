#pragma once

class ServiceScreenTexts;

// The rows of "expp" that the game-services client's own screens show, and the achievements and
// leaderboards they list in order, with the English that stands when no language is in force.
void giveServiceScreenRows(ServiceScreenTexts& texts);
