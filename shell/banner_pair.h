#pragma once

// The menus move the two banner slots in pairs, the middle banner first. A slot that does not
// exist is skipped.
namespace banner_pair {

// A panel opened over the game: the middle banner comes up, the top one goes.
void showMiddleHideTop();
// The panel closed: the middle banner goes, the top one comes back. This is also the state each
// scene starts in, whatever a panel of the scene before had left up.
void hideMiddleShowTop();

}  // namespace banner_pair
