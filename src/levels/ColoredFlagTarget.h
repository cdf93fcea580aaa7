#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz::game {

// The marker of a goal flag or a checkpoint: coloured by its target id (vehicles whose event has
// that id take it), hidden when taken, shown and put back around runs.
class ColoredFlagTarget : public Component {
public:
    enum class FlagType : int32_t { Normal = 0, Checkpoint = 1, Stop = 2 };

    int targetId = 0;
    // Set on the template: the mesh painted with the target colour, and the geometry of each kind.
    Handle<GameObject> flagMesh;
    Handle<GameObject> flagGroup;
    Handle<GameObject> checkpointGroup;
    Handle<GameObject> checkpointStopGroup;
    Handle<GameObject> checkpointReverseGroup;
    FlagType flagType = FlagType::Normal;
    // The local position remembered at start.
    Vector3 startingPos;
    // Taken in this run.
    bool hit = false;
    // Identity of a checkpoint for the retrigger events.
    int checkpointId = -1;
    bool checkpointStop = false;
    // Its effect is the retrigger events'; here only its geometry.
    bool checkpointReverse = false;
    bool checkpointChangeSpeed = false;
    float checkpointChangeSpeedAmount = 1.0f;
    // Event group started when this checkpoint is hit; negative is none.
    int triggerGroupID = -1;
    // The badge (a NumberItemFlag).
    Handle<GameObject> numberIndicator;
    // Not read by the game.
    Handle<GameObject> parentVehicle;

    // Opaque colour of a target id by its remainder mod 6; a negative remainder gives white.
    static Color ColorForTargetId(int targetId);

    // Listens to "Stop", "PrepareForSimulation" and "PrepareForConstruction", remembers the local
    // position and paints the flag mesh (and a checkpoint's three group meshes) in the target colour.
    void Start() override;
    void OnDestroy() override;

    // Renderers of active objects on, then back to the editing depth.
    void Show();
    void Hide();
    // Whether the first renderer (inactive ones included) is enabled.
    bool IsVisible() const;
    // At the remembered place, at z -10.
    void PrepareForEditor();
    // At the remembered place, not hit.
    void PrepareForSimulation();
    // A checkpoint shows exactly one of its groups: reverse, else stop, else the plain one.
    void UpdateMeshes();
    // The badge's text, or "" without a badge.
    std::string GetNumberIndicaitorString() const;
};

}  // namespace vz::game
