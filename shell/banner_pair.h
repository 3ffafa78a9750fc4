#pragma once

// The menus move the two banner slots in pairs, the middle banner first. A slot that does not
// exist is skipped.
namespace banner_pair {

// A panel opened over the game: the middle banner comes up, the top one goes.
void showMiddleHideTop();
// The panel closed: the middle banner goes, the top one comes back.
void hideMiddleShowTop();
void hideMiddle();

}  // namespace banner_pair
