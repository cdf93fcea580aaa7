#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/Singleton.h"

namespace vz::game {

// Records and answers which vehicles, materials and features the player has met. The unlocks live in
// the progress record, by title name; this manager only names them.
class UnlockablesManager : public Singleton<UnlockablesManager> {
public:
    enum class UnlockableTitle : int32_t {
        Car = 0,
        StationWagon = 1,
        Van = 2,
        Schoolbus = 3,
        MonsterTruck = 4,
        DumpTruck = 5,
        Ramp = 6,
        Sandbox = 7,
        Road = 8,
        Iron = 9,
        Steel = 10,
        Hydraulic = 11,
        Cable = 12,
        Suspension = 13,
        TutorialFinished = 14,
        ShowStress = 15,
        ToggleGrid = 16,
        CableStrong = 17,
        Count = 18
    };

    struct Unlockable {
        UnlockableTitle title = UnlockableTitle::Car;
    };

    void Awake() override;

    // The name an unlock is stored under ("Steel", "MonsterTruck"); empty for Count or values beyond.
    static std::string_view TitleName(UnlockableTitle title);

    // Logs "Unlocking <name>" and records the title in the progress store.
    void SetUnlocked(UnlockableTitle title);
    bool IsUnlocked(UnlockableTitle title) const;
    // The preference key "<name>_u" holds 1.
    bool IsUnlockedLegacy(UnlockableTitle title) const;
    // The first table entry of that title, or none.
    std::optional<Unlockable> GetUnlockableByTitle(UnlockableTitle title) const;

    // Vehicles first, then the sandbox and the four materials a level introduces.
    std::array<Unlockable, 12> unlockables{{{UnlockableTitle::Car},
                                            {UnlockableTitle::StationWagon},
                                            {UnlockableTitle::Van},
                                            {UnlockableTitle::Schoolbus},
                                            {UnlockableTitle::MonsterTruck},
                                            {UnlockableTitle::DumpTruck},
                                            {UnlockableTitle::Ramp},
                                            {UnlockableTitle::Sandbox},
                                            {UnlockableTitle::Steel},
                                            {UnlockableTitle::Hydraulic},
                                            {UnlockableTitle::Cable},
                                            {UnlockableTitle::Suspension}}};
};

}  // namespace vz::game
