#include "engine/physics/Joint2D.h"
#include "engine/scene/GameObject.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {

// The main menu's bridge stands through one crossing after another. A road is held twice along its
// length (its deck hinged between the anchors and the measuring rod between them), and every
// crossing leaves the two pulling against each other a little more: a tension and a compression that
// cancel at the anchors, which the solver carries over from step to step and never takes out. After
// some crossings that tension alone breaks the deck. Built afresh from where the pieces stand, the
// joints start without it, as at the first crossing.
void WorldBehaviourScript::RebuildBridgeJoints() {
    for (Joint2D* joint : FindObjectsOfType<Joint2D>(false)) joint->Rebuild();
}

}  // namespace vz::game
