#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "tutorial/TutorialEvent.h"

namespace vz::game {

// The suspension lesson's ropes: pairs the level's anchors itself (the first four with the six
// others, each side sorted by x), allows only ropes along the pairs, draws them, and ends its step
// when every pair is joined. A level with fewer than ten anchors gets only the pairs whose anchors
// exist (logged); without any pair every piece is refused.
class TutorialEventRestrictSuspensionAnchors : public TutorialEvent {
public:
    struct Pair {
        Handle<GameObject> a;
        Handle<GameObject> b;
    };
    static constexpr size_t kAnchorsNeeded = 10;

    Handle<LineRenderer> vectorLine;
    std::shared_ptr<Texture> lineTexture;
    // Grows by the lesson's pairs at every show.
    std::vector<Pair> pairs;

    void ShowEvent() override;
    void HideEvent() override;
    void Update() override;
    // Ropes only, between the two anchors of a pair (to hundredths).
    bool CanConnectPoints(Vector2 firstPos, Vector2 lastPos, BrushType brushType) override;

private:
    void AnchorsConnected();
};

}  // namespace vz::game
