/*
 * Instantiates the marker template on the transform of each tagged chooser and counts the copies.
 * Each "TutorialCycleSplit" broadcast then raises the click count, and the step ends when it
 * reaches the number of copies.
 */
#include "tutorial/TutorialEventSplitJointChooserListen.h"

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"

namespace vz::game {

void TutorialEventSplitJointChooserListen::ShowEvent() {
    // Both counts start over, so clicks from an earlier show are not carried into this one.
    count = 0;
    clickedCount = 0;
    Listen("TutorialCycleSplit", [this] {
        // With three markers the third broadcast gives 3 >= 3 and ends the step.
        if (++clickedCount >= count) NextStep();
    });
    for (GameObject* chooser : GameObject::FindGameObjectsWithTag("SplitJointChooser")) {
        GameObject* marker = TemplateRegistry::Instantiate(prefab, chooser->transform());
        if (!marker) {
            Log::Error("Tutorial split lesson has no marker template {}", prefab);
            return;
        }
        marker->SetActive(true);
        ++count;
    }
}

void TutorialEventSplitJointChooserListen::HideEvent() { Unlisten("TutorialCycleSplit"); }

}  // namespace vz::game
