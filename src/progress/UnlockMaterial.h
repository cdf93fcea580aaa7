#pragma once

#include <string>

#include "progress/Unlock.h"

namespace vz {
class Sprite;
}

namespace vz::game {

// A material a level introduces, presented on the new-material panel with its length, strength and
// the price of one metre. Names and descriptions are the title names themselves.
class UnlockMaterial : public Unlock {
public:
    using Unlock::Unlock;

    // Nothing once the title is recorded.
    void ShowNewMaterialPanel();

    std::string GetMaterialName() const;
    std::string GetMaterialDescription() const;
    const Sprite* GetMaterialIcon() const { return nullptr; }
    // Empty for a title that is no material.
    std::string GetMaterialLength() const;
    std::string GetMaterialStrenght() const;
    // One metre of the material; 0 for a title that is no material.
    int32_t GetMaterialCost() const;
};

}  // namespace vz::game
