/*
 * Removes the parent of an entering pipe or gap; one without a parent stays.
 */
#include "modes/flappy/pipe_destroyer_script.h"

#include "platform/core/runtime.h"

void PipeDestroyerScript::onTriggerEnter(engine::Object& other) {
  if (!other.compareTag("Pipe") && !other.compareTag("Pipeblank")) return;
  if (engine::Object* pair = other.parent()) engine::runtime().remove(*pair);
}
