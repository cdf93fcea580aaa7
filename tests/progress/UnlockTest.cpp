/*
 * Drives the unlock components through the message bus and checks two results: the names in the
 * user progress record and the panel calls noted by a recorder. A PerformUnlockables broadcast
 * makes listening components record their titles, and the Show methods then decide whether to call
 * a panel. The fixture loads an empty record and installs the recorder before each test, so what a
 * test reads back comes from its own steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PrefabManager.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "progress/Unlock.h"
#include "progress/UnlockFeature.h"
#include "progress/UnlockMaterial.h"
#include "progress/UnlockNewVehicle.h"
#include "progress/UnlockPanels.h"
#include "progress/UnlockablesManager.h"
#include "progress/UserProgressManager.h"
#include "support/DataFolderFixture.h"
#include "support/RecordingUnlockPanels.h"

namespace vz::game {
namespace {

using Title = UnlockablesManager::UnlockableTitle;

class Unlocks : public vz::testing::UnlockPanelsTest {
protected:
    // The object outlives this call, so a placed component goes on answering broadcasts until it
    // is destroyed. With listen false a broadcast leaves the title unrecorded, and the Show
    // methods can still be called directly.
    template <typename T>
    T* Place(Title title, bool listen = true) {
        return GameObject::Create("unlock")->AddComponent<T>(title, listen);
    }
    // Names come back in stored order, so comparing the whole list checks the order of recording
    // too.
    static std::vector<std::string> Recorded() {
        std::vector<std::string> names;
        for (const auto& u : UserProgressManager::Instance()->GetUserProgressContainer()->unlocks)
            names.push_back(u.unlockableName);
        return names;
    }
};

TEST_F(Unlocks, TheBroadcastRecordsListeningTitlesAndASecondAddsNothingButRewrites) {
    Place<Unlock>(Title::Steel);
    Place<UnlockNewVehicle>(Title::MonsterTruck);
    Place<UnlockMaterial>(Title::Cable, false);  // waits for a tutorial step
    Messenger::Broadcast(StaticStrings::PerformUnlockables);
    EXPECT_EQ(Recorded(), (std::vector<std::string>{"Steel", "MonsterTruck"}));
    EXPECT_TRUE(UnlockablesManager::Instance()->IsUnlocked(Title::Steel));
    EXPECT_FALSE(UnlockablesManager::Instance()->IsUnlocked(Title::Cable));
    // The broadcast leaves a write pending. It has to be gone before the second broadcast, or the
    // pending check after that one would prove nothing.
    Frames(1);
    ASSERT_FALSE(UserProgressManager::Instance()->HasPendingWrite());

    Messenger::Broadcast(StaticStrings::PerformUnlockables);
    // Both titles are already recorded, so the count stays at 2, yet a write is pending again.
    EXPECT_EQ(Recorded().size(), 2u);
    EXPECT_TRUE(UserProgressManager::Instance()->HasPendingWrite());

    // A destroyed component no longer listens.
    auto* late = Place<Unlock>(Title::Van);
    // The object has to be gone before the next broadcast; if Van still listened, the count would
    // become 3.
    DestroyImmediate(late->gameObject());
    Messenger::Broadcast(StaticStrings::PerformUnlockables);
    EXPECT_EQ(Recorded().size(), 2u);
}

TEST_F(Unlocks, MaterialTextsAndCosts) {
    struct Case {
        Title title;
        const char* panel;
    };
    // Each string is the recorder's line: name, icon, description, strength, length and cost, with
    // "-" for a null icon. Van is no material, so its strength and length are empty and its cost
    // is $0, but the panel is still called.
    const Case cases[] = {
        {Title::Road, "material Road|-|Road|180 Newton|2 Metres|$200"},
        {Title::Iron, "material Iron|-|Iron|180 Newton|2 Metres|$180"},
        {Title::Steel, "material Steel|-|Steel|460 Newton|4 Metres|$450"},
        {Title::Hydraulic, "material Hydraulic|-|Hydraulic|460 Newton|4 Metres|$750"},
        {Title::Cable, "material Cable|-|Cable|170 Newton|Unlimited|$220"},
        {Title::Suspension, "material Suspension|-|Suspension|170 Newton|Unlimited|$260"},
        {Title::CableStrong, "material CableStrong|-|CableStrong|420 Newton|Unlimited|$400"},
        {Title::Van, "material Van|-|Van|||$0"},
    };
    for (const Case& c : cases) {
        // The recorder keeps adding to its list, so it is emptied to compare exactly one call per
        // title.
        panels.calls.clear();
        Place<UnlockMaterial>(c.title, false)->ShowNewMaterialPanel();
        EXPECT_EQ(panels.calls, std::vector<std::string>{c.panel});
    }
}

TEST_F(Unlocks, ARecordedTitleShowsNoPanelUntilProgressIsDeleted) {
    auto* material = Place<UnlockMaterial>(Title::Steel);
    auto* vehicle = Place<UnlockNewVehicle>(Title::DumpTruck);
    // Schoolbus does not listen, so the broadcast below leaves it unrecorded and its panel still
    // opens afterwards.
    auto* later = Place<UnlockNewVehicle>(Title::Schoolbus, false);
    auto* notAVehicle = Place<UnlockNewVehicle>(Title::Road, false);
    // Road has no vehicle prefab; the panel is called all the same, with a null prefab that the
    // recorder writes as "-".
    notAVehicle->ShowNewVehiclePanel();
    Messenger::Broadcast(StaticStrings::PerformUnlockables);
    material->ShowNewMaterialPanel();
    vehicle->ShowNewVehiclePanel();
    later->ShowNewVehiclePanel();  // not recorded yet: shown
    EXPECT_EQ(panels.calls, (std::vector<std::string>{"vehicle Road|-|Road", "vehicle Schoolbus|vehicleSchoolbus|Schoolbus"}));

    // The same two components show their panels again once the record is gone, so the decision
    // follows the record at the time of the call.
    UserProgressManager::Instance()->DeleteCampaignProgres();
    panels.calls.clear();
    material->ShowNewMaterialPanel();
    vehicle->ShowNewVehiclePanel();
    EXPECT_EQ(panels.calls.size(), 2u);
}

TEST_F(Unlocks, FeaturesShowWhateverIsRecorded) {
    auto* ramp = Place<UnlockFeature>(Title::Ramp);
    Messenger::Broadcast(StaticStrings::PerformUnlockables);
    // Ramp is recorded by now, yet each call opens the panel, unlike the material and vehicle
    // components.
    ramp->ShowFeature();
    ramp->ShowFeature();
    Place<UnlockFeature>(Title::ShowStress)->ShowFeature();
    Place<UnlockFeature>(Title::ToggleGrid)->ShowFeature();
    // Car has no feature panel, so this call adds no entry to the list.
    Place<UnlockFeature>(Title::Car)->ShowFeature();
    EXPECT_EQ(panels.calls, (std::vector<std::string>{"jump", "jump", "stress", "grid"}));
}

TEST_F(Unlocks, ManagerTableNamesAndLegacyKeys) {
    UnlockablesManager* manager = UnlockablesManager::Instance();
    EXPECT_EQ(UnlockablesManager::TitleName(Title::CableStrong), "CableStrong");
    EXPECT_EQ(UnlockablesManager::TitleName(Title::Count), "");
    EXPECT_TRUE(manager->GetUnlockableByTitle(Title::Suspension).has_value());
    // Road is missing from the manager's table although UnlockMaterial has texts for it.
    EXPECT_FALSE(manager->GetUnlockableByTitle(Title::Road).has_value());
    // A legacy key is the title name followed by "_u". The value 1 unlocks Van, 2 does not unlock
    // Car, and Ramp, with no key set, counts as locked.
    PlayerPrefs::SetInt("Van_u", 1);
    PlayerPrefs::SetInt("Car_u", 2);
    EXPECT_TRUE(manager->IsUnlockedLegacy(Title::Van));
    EXPECT_FALSE(manager->IsUnlockedLegacy(Title::Car));
    EXPECT_FALSE(manager->IsUnlockedLegacy(Title::Ramp));
}

}  // namespace
}  // namespace vz::game
