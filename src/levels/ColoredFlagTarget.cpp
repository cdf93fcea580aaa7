/*
 * Paints a flag by its target id, then lets the run messages move it in depth, switch its
 * renderers on and clear its hit mark. Start has to run before the placing methods, since they
 * read the position it saves. Visibility has two separate layers: Show and Hide switch renderers,
 * while UpdateMeshes switches whole groups of a checkpoint.
 */
#include "levels/ColoredFlagTarget.h"

#include "core/StaticStrings.h"
#include "core/Utilities.h"
#include "engine/bus/Messenger.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "levels/NumberItemFlag.h"
#include "levels/VertexHelper.h"

namespace vz::game {
namespace {

// The search includes inactive children, so a group that is switched off still gets its colour
// before UpdateMeshes shows it. Without an object or a mesh filter nothing is painted.
void Paint(GameObject* go, Color color) {
    auto* filter = go ? go->GetComponentInChildren<MeshFilter>(true) : nullptr;
    if (filter) Rudaduv::VertexHelper::FillWithColor(*filter->mesh(), color);
}

void SetActive(const Handle<GameObject>& h, bool value) {
    if (GameObject* go = h.get()) go->SetActive(value);
}

}  // namespace

Color ColoredFlagTarget::ColorForTargetId(int id) {
    static constexpr int kRgb[6][3] = {{137, 140, 255}, {255, 137, 181}, {114, 224, 150},
                                       {255, 220, 137}, {237, 109, 121}, {218, 151, 224}};
    const int r = id % 6;  // keeps the sign of the id
    // A negative remainder would index outside the table. Id 8 leaves 2 and gets (114, 224, 150);
    // id -6 leaves 0 and gets the first row.
    if (r < 0) return Color::white();
    return Utilities::RGBToColor(kRgb[r][0], kRgb[r][1], kRgb[r][2]);
}

void ColoredFlagTarget::Start() {
    Messenger::AddListener(StaticStrings::Stop, this, &ColoredFlagTarget::Show);
    Messenger::AddListener(StaticStrings::PrepareForSimulation, this, &ColoredFlagTarget::PrepareForSimulation);
    Messenger::AddListener(StaticStrings::PrepareForConstruction, this, &ColoredFlagTarget::PrepareForEditor);
    // Saved before a message can move the flag to the editing depth, or its own z would be lost.
    startingPos = transform()->localPosition();
    const Color color = ColorForTargetId(targetId);
    Paint(flagMesh.get(), color);
    if (flagType == FlagType::Checkpoint) {
        Paint(checkpointGroup.get(), color);
        Paint(checkpointStopGroup.get(), color);
        Paint(checkpointReverseGroup.get(), color);
    }
}

// Undoes the registrations made in Start, so that no message reaches a destroyed component.
void ColoredFlagTarget::OnDestroy() {
    if (Messenger::HasEvent(StaticStrings::Stop)) Messenger::RemoveListener(StaticStrings::Stop, this, &ColoredFlagTarget::Show);
    if (Messenger::HasEvent(StaticStrings::PrepareForSimulation))
        Messenger::RemoveListener(StaticStrings::PrepareForSimulation, this, &ColoredFlagTarget::PrepareForSimulation);
    if (Messenger::HasEvent(StaticStrings::PrepareForConstruction))
        Messenger::RemoveListener(StaticStrings::PrepareForConstruction, this, &ColoredFlagTarget::PrepareForEditor);
}

// Leaves the hit mark as it is; that is cleared by PrepareForSimulation.
void ColoredFlagTarget::Show() {
    for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>()) r->SetEnabled(true);
    PrepareForEditor();
}

void ColoredFlagTarget::Hide() {
    for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>()) r->SetEnabled(false);
}

bool ColoredFlagTarget::IsVisible() const {
    // One renderer stands for the whole flag, since Show and Hide switch them together; a flag
    // without renderers counts as hidden.
    Renderer* r = gameObject()->GetComponentInChildren<Renderer>(true);
    return r && r->enabled();
}

void ColoredFlagTarget::PrepareForEditor() { transform()->SetLocalPosition({startingPos.x, startingPos.y, -10.0f}); }

void ColoredFlagTarget::PrepareForSimulation() {
    // Brings back the saved z as well, which undoes the -10 of the editor placement.
    transform()->SetLocalPosition(startingPos);
    hit = false;
}

void ColoredFlagTarget::UpdateMeshes() {
    if (flagType != FlagType::Checkpoint) return;
    // All four go off first, so a changed checkpoint setting cannot leave two groups showing.
    for (const auto* group : {&flagGroup, &checkpointGroup, &checkpointStopGroup, &checkpointReverseGroup})
        SetActive(*group, false);
    if (checkpointReverse) SetActive(checkpointReverseGroup, true);
    else if (checkpointStop) SetActive(checkpointStopGroup, true);
    else SetActive(checkpointGroup, true);
}

std::string ColoredFlagTarget::GetNumberIndicaitorString() const {
    GameObject* badge = numberIndicator.get();
    if (!badge) return {};
    auto* number = badge->GetComponent<NumberItemFlag>();
    // A NumberItemFlag decides alone: if its text is unset the result is empty, and the children
    // are searched only when the badge has no such component.
    ui::Text* text = number ? number->text.get() : badge->GetComponentInChildren<ui::Text>(true);
    return text ? text->text() : std::string();
}

}  // namespace vz::game
