#pragma once

#include <string_view>

#include "core/ParameterManager.h"
#include "engine/math/Vector3.h"
#include "pieces/BaseDistancePiece.h"

namespace vz::game {

class VRope;

// What rope and steel cable share: a tension-only distance piece that stretches visibly during a
// run and, within the rope-dynamics budget, shows a sagging verlet rope instead of its straight mesh.
class BaseRopePiece : public BaseDistancePiece {
public:
    ~BaseRopePiece() override;

    // The verlet rope made from the material's template while in verlet mode.
    Handle<GameObject> verletRope;
    // Local scale of the verlet rope during a run: flattened in depth on the main-menu level.
    Vector3 fakeScale = Vector3::one();
    bool verletMode = false;
    // The stress mesh verlet mode replaced.
    Handle<GameObject> _editorMesh;

    // Ropes and cables per step of the rope-dynamics setting that may sag at once.
    static constexpr int kVerletPiecesPerSetting = 5;

    // The start-up set-up; takes the verlet look when the budget allows.
    void Start() override;
    void StartSimulation() override;
    void StopSimulation() override;
    void ResetPosition() override;
    // In verlet mode the rope itself snaps instead of leaving debris; the break is reported alike.
    void BreakJoint(float force) override;
    void OnDestroy() override;

    void SetVerletMode(bool value);
    bool IsUsingVerlet() const { return verletMode; }
    VRope* GetVerletRope() const;

    // The rope-dynamics budget the world controller's CanUseVerlet answers with: false with the
    // setting at 0; otherwise true while fewer ropes and cables (ropes counted first) are in verlet
    // mode than 5 x the setting.
    static bool VerletBudgetAllows();

protected:
    BaseRopePiece(ObjectType type, ParameterManager::ParameterType breakPoint, std::string_view verletTemplate);
    bool StretchesWhileSimulating() const override { return true; }
    // The rope shows its verlet segments just before starting them; the cable does not.
    virtual bool ShowsVerletMeshBeforeStart() const = 0;

private:
    void DestroyVerletRope();

    ParameterManager::ParameterType breakPointParameter_;
    std::string_view verletTemplate_;
};

}  // namespace vz::game
