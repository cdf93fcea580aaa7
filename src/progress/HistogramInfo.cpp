/*
 * Shows or hides one bubble object with the pointer, and does nothing without it.
 */
#include "progress/HistogramInfo.h"

#include "engine/scene/GameObject.h"

namespace vz::game {

void HistogramInfo::Enter() {
    if (GameObject* b = bubble.get()) b->SetActive(true);
}

void HistogramInfo::Exit() {
    if (GameObject* b = bubble.get()) b->SetActive(false);
}

}  // namespace vz::game
