#pragma once

#include <string_view>

#include "engine/scene/TemplateRegistry.h"

namespace vz::game {

// The game's own object templates, registered in the engine's TemplateRegistry under the names of
// the PrefabManager fields. They give every template a plain flat-coloured look; the behaviour
// components (driving, floating, events, pieces) are added inside each template's own build
// function by the subsystem that defines them. A template is registered only where the registry
// has none of that name yet, so a subsystem that registers a fuller template of its own keeps it.
class PrefabFactories {
public:
    PrefabFactories() = delete;

    // Every group below; idempotent.
    static void RegisterAll();
    // Anchors, pieces, debris and piece accessories, after the pieces' own templates.
    static void RegisterPieces();
    static void RegisterVehicles();
    // Boats and aircraft.
    static void RegisterCraft();
    // The level object, goals, events, scenery, water, effects and the sign-in panel.
    static void RegisterLevelContent();

    // Registers the factory under that name unless the registry already holds one.
    static void RegisterDefault(std::string_view name, TemplateRegistry::Factory factory);
};

}  // namespace vz::game
