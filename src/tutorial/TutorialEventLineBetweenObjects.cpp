/*
 * Reads both ends from two level objects once; if an object is missing, its end keeps the point
 * the line was created with.
 */
#include "tutorial/TutorialEventLineBetweenObjects.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace vz::game {

void TutorialEventLineBetweenObjects::PlaceEnds(LineRenderer& line) {
    if (GameObject* a = NamedObject(objectA, "objectA")) line.SetPoint(0, a->transform()->position());
    if (GameObject* b = NamedObject(objectB, "objectB")) line.SetPoint(1, b->transform()->position());
}

}  // namespace vz::game
