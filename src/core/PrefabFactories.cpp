/*
 * Runs the group registrations in order and supplies the helper that adds a template only under a
 * name still free.
 */
#include "core/PrefabFactories.h"

#include <string>

namespace vz::game {

void PrefabFactories::RegisterAll() {
    RegisterPieces();
    RegisterVehicles();
    RegisterCraft();
    RegisterLevelContent();
}

void PrefabFactories::RegisterDefault(std::string_view name, TemplateRegistry::Factory factory) {
    if (!TemplateRegistry::Has(name)) TemplateRegistry::Register(std::string(name), std::move(factory));
}

}  // namespace vz::game
