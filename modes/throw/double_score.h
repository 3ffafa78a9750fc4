#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/template.h"
#include "platform/render/particle_system.h"

// A particle effect as the scene keeps it: the template that copies are made from, and the
// effect object in the scene that the template stands for.
struct EffectAsset {
  engine::Template copy;
  engine::Ref<engine::ParticleSystem> effect;
};

// The bonus pickup. Whatever is tagged "Player" and flies through it makes it vanish in an aura;
// it counts for no score and no time, and every later pass brings another aura.
class DoubleScore : public engine::Component {
 public:
  EffectAsset Aura;
  engine::ObjectRef DoubleScoreObj;

  void onTriggerEnter(engine::Object& other) override;
};
