#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "tutorial/TutorialEvent.h"

namespace vz::game {

// A dashed guide line between two ends while its step shows, invisible during a run. The line is
// made when the tutorial is prepared and destroyed when the step is hidden, so a step shown again
// without a new preparation has no line (a content fault, logged).
class TutorialEventLine : public TutorialEvent {
public:
    static constexpr float kWidthPixels = 16.0f;

    std::shared_ptr<Texture> lineTexture;
    Handle<LineRenderer> vectorLine;

    void PrepareEvent() override;
    void ShowEvent() override;
    void HideEvent() override;
    void Update() override;

protected:
    // The name of the line's object.
    virtual std::string LineName() const = 0;
    // Sets the two ends once, as the step shows.
    virtual void PlaceEnds(LineRenderer& line) = 0;
};

}  // namespace vz::game
