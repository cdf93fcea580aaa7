#include "ui/hud/UnlockPanelsBuilder.h"

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/HudControls.h"
#include "ui/hud/HudLayout.h"

namespace vz::game {

namespace {

using ui::RectTransform;
using Hud = DesktopUIManager;

RectTransform* Rect(const Handle<GameObject>& h) { return RectTransform::Of(h.get()); }

// A text on a place holder the HUD builder made, placed by its centre from the panel's centre.
ui::Text* TextOn(const Handle<GameObject>& h, float x, float y, float w, float ht, int size) {
    ui::Text* t = hud::TextOn(h, size);
    Rect(h)->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {w, ht});
    return t;
}

// A text made in the panel, for panels whose text the HUD writes into their first text.
ui::Text* Line(const Handle<GameObject>& panel, const std::string& text, float y, float w, int size) {
    ui::Text* t = hud::Label(Rect(panel), text, "Text", size);
    t->SetAlignment(ui::TextAnchor::MiddleCenter);
    t->SetRaycastTarget(false);
    t->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, y}, {w, 60.0f});
    return t;
}

void CloseButton(Hud& hud, const Handle<GameObject>& panel, const char* term, std::function<void(Hud&)> fn) {
    GameObject* b = hud::Button(Rect(panel), "CloseButton", term, 0.0f, 0.0f, 160.0f);
    RectTransform::Of(b)->Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 18.0f}, {160.0f, 40.0f});
    hud::OnClickDo(b, hud, std::move(fn));
}

// The panel object itself gets a new size (the shells share one).
void Size(const Handle<GameObject>& panel, float w, float h) { Rect(panel)->SetSizeDelta({w, h}); }

}  // namespace

void UnlockPanelsBuilder::Build(Hud& hud) {
    // New material: name, icon, strength, length, cost, description.
    Size(hud.newMaterialPanel, 520.0f, 330.0f);
    hud::Label(Rect(hud.newMaterialPanel), hud::Term("Unlocked"), "Title", 20)
        ->rectTransform()->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -14.0f}, {480.0f, 30.0f});
    TextOn(hud.newMaterialName, 0.0f, 100.0f, 480.0f, 34.0f, 26);
    hud.newMaterialIcon->AddComponent<ui::Image>()->SetColor(Color::white());
    Rect(hud.newMaterialIcon)->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {-170.0f, 30.0f}, {72.0f, 72.0f});
    TextOn(hud.newMaterialStrength, 40.0f, 52.0f, 360.0f, 24.0f, 16);
    TextOn(hud.newMaterialLength, 40.0f, 28.0f, 360.0f, 24.0f, 16);
    TextOn(hud.newMaterialCost, 40.0f, 4.0f, 360.0f, 24.0f, 16);
    TextOn(hud.newMaterialDescription, 0.0f, -60.0f, 480.0f, 80.0f, 15);
    CloseButton(hud, hud.newMaterialPanel, "Close", [](Hud& h) { h.CloseNewMaterialPanel(); });

    // New vehicle: name, the turning preview, description.
    Size(hud.newVehiclePanel, 560.0f, 380.0f);
    hud::Label(Rect(hud.newVehiclePanel), hud::Term("Unlocked"), "Title", 20)
        ->rectTransform()->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -14.0f}, {520.0f, 30.0f});
    TextOn(hud.newVehicleName, 0.0f, 120.0f, 520.0f, 34.0f, 26);
    Rect(hud.newVehicleContainer)->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 30.0f}, {300.0f, 140.0f});
    TextOn(hud.newVehicleDescription, 0.0f, -90.0f, 520.0f, 80.0f, 15);
    CloseButton(hud, hud.newVehiclePanel, "Close", [](Hud& h) { h.CloseNewVehiclePanel(); });

    // Feature explainers and the end of the tutorial.
    Line(hud.explainStressPanel, "Stress view: the colour of each piece shows how close it is to breaking.", 10.0f, 480.0f, 16);
    CloseButton(hud, hud.explainStressPanel, "Close", [](Hud& h) { h.CloseExplainStressPanel(); });
    Line(hud.explainGridPanel, "The grid: anchors snap to it, so pieces line up.", 10.0f, 480.0f, 16);
    CloseButton(hud, hud.explainGridPanel, "Close", [](Hud& h) { h.CloseExplainGridPanel(); });
    Line(hud.jumpLevelPanel, "Ramps: some vehicles jump. Build a landing they can reach.", 10.0f, 480.0f, 16);
    CloseButton(hud, hud.jumpLevelPanel, "Close", [](Hud& h) { h.ToggleJumpLevelPanel(); });
    Line(hud.tutorialCompletePanel, hud::Term("TutorialCompleteTitle"), 40.0f, 480.0f, 22);
    Line(hud.tutorialCompletePanel, hud::Term("TutorialComleteDescription"), -10.0f, 480.0f, 15);
    CloseButton(hud, hud.tutorialCompletePanel, "Close", [](Hud& h) { h.CloseTutorialCompletePanel(); });

    // Over budget: a short warning below the budget read-out.
    Size(hud.overBudgetPanel, 260.0f, 40.0f);
    Rect(hud.overBudgetPanel)->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {-20.0f, -64.0f}, {260.0f, 40.0f});
    Line(hud.overBudgetPanel, hud::Term("Overbudget"), 0.0f, 250.0f, 16)->SetColor(hud.redTextColor);

    // Workshop submission: its progress note and the outcome the HUD writes.
    Line(hud.workshopSubmittingPanel, "Submitting...", 0.0f, 480.0f, 18);
    Line(hud.workshopSubmissionStatePanel, "", 10.0f, 480.0f, 18);
    CloseButton(hud, hud.workshopSubmissionStatePanel, "Close",
                [](Hud& h) { hud::SetActive(h.workshopSubmissionStatePanel, false); });
    Line(hud.workshopCannotSubmit, "This level cannot be submitted.", 10.0f, 480.0f, 16);
    CloseButton(hud, hud.workshopCannotSubmit, "Close", [](Hud& h) { h.ToggleWorkshopCannotSubmit(false); });
    Line(hud.steamOnlyPanel, "The workshop is not available in this version.", 10.0f, 480.0f, 16);
    CloseButton(hud, hud.steamOnlyPanel, "Close", [](Hud& h) { h.ToggleSteamOnlyPanel(false); });

    // Upload progress: a bar growing from the left.
    Size(hud.uploadingBox, 360.0f, 90.0f);
    Line(hud.uploadingBox, hud::Term("Uploading Replay..."), 18.0f, 340.0f, 16);
    ui::Image* bar = hud.uploadingBoxProgress->AddComponent<ui::Image>();
    bar->SetColor({0.35f, 0.75f, 0.95f, 1.0f});
    RectTransform* barRect = Rect(hud.uploadingBoxProgress);
    barRect->Place({0.0f, 0.0f}, {0.0f, 0.0f}, {20.0f, 16.0f}, {320.0f, 14.0f});

    // The piston rate read-out while a rate is set.
    Size(hud.pistonRatePanel, 240.0f, 44.0f);
    Line(hud.pistonRatePanel, "", 0.0f, 230.0f, 16);

    // Pieces removed, with its don't-show-again toggle.
    Line(hud.piecesRemovedPanel, "Some pieces were removed: they did not fit this level.", 30.0f, 480.0f, 16);
    ui::Toggle* dontShow = ui::DefaultControls::CreateToggle(Rect(hud.piecesRemovedToggle), hud::Term("DontShowAgain"), "Toggle");
    RectTransform::Of(dontShow->gameObject())->Stretch();
    Rect(hud.piecesRemovedToggle)->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -20.0f}, {260.0f, 28.0f});
    CloseButton(hud, hud.piecesRemovedPanel, "Close", [](Hud& h) { h.TogglePiecesRemovedPanel(false); });

    // Expo and competition panels carry their controls, though nothing opens them.
    CloseButton(hud, hud.competitionEndPanel, "Close", [](Hud& h) { h.ToggleCompetitionEndPanel(false); });
    CloseButton(hud, hud.competitionSubmissionPanel, "OK", [](Hud& h) { h.SubmitCompetitionEntry({}); });
}

}  // namespace vz::game
