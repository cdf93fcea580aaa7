#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "pieces/BaseGamePiece.h"
#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Allows only the listed connections, draws them as dashed lines, takes back any other piece, and
// ends its step once every listed connection is built.
class TutorialEventRestrictAnchorPositions : public TutorialEvent {
public:
    static constexpr float kWidthPixels = 8.0f;

    Handle<LineRenderer> vectorLine;
    // With restrictType: the only piece type kept and the only brush allowed.
    BaseGamePiece::ObjectType pieceType = BaseGamePiece::ObjectType::Anchor;
    BrushType brushTypeRestriction = BrushType::BrushRoad;
    bool restrictType = false;
    std::shared_ptr<Texture> lineTexture;
    // Each (x, y, z, w) allows the connection between (x, y) and (z, w); compared exactly.
    std::vector<Vector4> allowedConnections;

    void PrepareEvent() override;
    void ShowEvent() override;
    void HideEvent() override;
    void Update() override;
    bool CanConnectPoints(Vector2 firstPos, Vector2 lastPos, BrushType brushType) override;

private:
    void AnchorsConnected();
    // Each release of the pointer.
    void CheckTutorialSteps();
    bool IsAllowed(Vector2 a, Vector2 b) const;
};

}  // namespace vz::game
