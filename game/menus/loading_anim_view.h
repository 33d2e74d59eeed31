#pragma once
// Builds a loading overlay on the persistent overlay canvas: team-coloured halves, the styled
// "ragduel" title, two running fighters with "VS" between them, a spinner with the "LOADING..."
// dots and a tip line; the online one adds each side's picture, flag and name, the search line and
// a back button. Built hidden.
#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/menus/loading_anim_animator.h"
#include "game/menus/loading_anim_art.h"

namespace game {

struct LoadingSide {
  rd::Image* avatar = nullptr;
  rd::Image* flag = nullptr;
  rd::Label* name = nullptr;
};

struct LoadingView {
  rd::GameObject* root = nullptr;
  LoadingFighter* left = nullptr;
  LoadingFighter* right = nullptr;
  LoadingAnimator* animator = nullptr;
  rd::Label* tip = nullptr;
  // The online overlay only.
  LoadingSide player1, player2;
  rd::Button* back = nullptr;
};

LoadingView BuildLoadingOverlay(rd::World& world, const std::string& name, bool online);

}  // namespace game
