#pragma once

namespace vz {

class Scene;

// Developer scene "HudTest": the in-level HUD over the first level test scene with a world
// controller, playing as the campaign level "Easy_001", so scripted keys and taps drive a real run.
// Its variants open on a tool-bar state a few frames in: "HudTest.Tracer" (an arc traced with steel,
// the tracer's tools shown), ".Selection" (selection tool and panel), ".Clipboard" (the panel with a
// turned group), ".Tutorial" (tutorial locks, steel disabled, the arrow at the start button) and
// ".Hydraulics" (the hydraulics controller open).
void RegisterHudTestScene();
// Builds the plain "HudTest" scene into the current one.
void BuildHudTestScene(Scene& scene);

}  // namespace vz
