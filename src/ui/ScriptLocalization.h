#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vz::game {

// The game's localisation terms. Each getter is named after its term key with every character that
// is not a letter, digit or underscore turned into an underscore ("Draw & Build" -> Draw___Build), so
// callers name a term by a checked identifier. A term no language source holds reads as the empty text;
// the key itself is never shown.
class ScriptLocalization {
public:
    ScriptLocalization() = delete;

    // Answers a term's text in the current language, or nothing when the language sources lack it.
    using TermSource = std::function<std::optional<std::string>(std::string_view term)>;

    // The localisation package registers its lookup here; an empty function removes it.
    static void SetTermSource(TermSource source);

    // Right-to-left rearranging is not supported, so FixForRTL and the line length are accepted and
    // ignored; every getter passes false and 0 anyway.
    static std::string Get(std::string_view Term, bool FixForRTL = false, int maxLineLengthForRTL = 0);

    static std::string Airplanes() { return Get("Airplanes"); }
    static std::string Alpine() { return Get("Alpine"); }
    static std::string Ancient() { return Get("Ancient"); }
    static std::string Area51() { return Get("Area51"); }
    static std::string Autoplay() { return Get("Autoplay"); }
    static std::string Biplane() { return Get("Biplane"); }
    static std::string Blimp() { return Get("Blimp"); }
    static std::string Cable() { return Get("Cable"); }
    static std::string CanOnlySplitJointWhenHydraulicsExist() { return Get("CanOnlySplitJointWhenHydraulicsExist"); }
    static std::string Cargo_Ship() { return Get("Cargo Ship"); }
    static std::string Chopper() { return Get("Chopper"); }
    static std::string City_Car() { return Get("City Car"); }
    static std::string Copy_Selection() { return Get("Copy Selection"); }
    static std::string Cut_Selection() { return Get("Cut Selection"); }
    static std::string Decrease_Simulation_Speed() { return Get("Decrease Simulation Speed"); }
    static std::string Delete() { return Get("Delete"); }
    static std::string Delete_Selection() { return Get("Delete Selection"); }
    static std::string Desert() { return Get("Desert"); }
    static std::string Draw___Build() { return Get("Draw & Build"); }
    static std::string Dump_Truck() { return Get("Dump Truck"); }
    static std::string EditCustomShapeTooltip() { return Get("EditCustomShapeTooltip"); }
    static std::string ExplainCheckpoints() { return Get("ExplainCheckpoints"); }
    static std::string ExplainHydraulicController() { return Get("ExplainHydraulicController"); }
    static std::string Flip_Horizontal() { return Get("Flip Horizontal"); }
    static std::string Flip_Vertical() { return Get("Flip Vertical"); }
    static std::string Funland() { return Get("Funland"); }
    static std::string Grid() { return Get("Grid"); }
    static std::string Helicopter() { return Get("Helicopter"); }
    static std::string Houseboat() { return Get("Houseboat"); }
    static std::string Hoverboat() { return Get("Hoverboat"); }
    static std::string Hydraulic() { return Get("Hydraulic"); }
    static std::string Hydraulic_Controller() { return Get("Hydraulic Controller"); }
    static std::string Ice_Cream_Truck() { return Get("Ice Cream Truck"); }
    static std::string Increase_Simulation_Speed() { return Get("Increase Simulation Speed"); }
    static std::string Large_Paddleboat() { return Get("Large Paddleboat"); }
    static std::string Level_Info() { return Get("Level Info"); }
    static std::string LineTracerFillNeedsMaterialSelection() { return Get("LineTracerFillNeedsMaterialSelection"); }
    static std::string Little_Bug() { return Get("Little Bug"); }
    static std::string London_Bus() { return Get("London Bus"); }
    static std::string Lorry() { return Get("Lorry"); }
    static std::string Mini() { return Get("Mini"); }
    static std::string Monster_Truck() { return Get("Monster Truck"); }
    static std::string Move_Joint() { return Get("Move Joint"); }
    static std::string Pause() { return Get("Pause"); }
    static std::string PennyFarthing() { return Get("PennyFarthing"); }
    static std::string Police_Car() { return Get("Police Car"); }
    static std::string Redo() { return Get("Redo"); }
    static std::string Rope() { return Get("Rope"); }
    static std::string Rotate_Camera() { return Get("Rotate Camera"); }
    static std::string Schoolbus() { return Get("Schoolbus"); }
    static std::string Select___Interrupt() { return Get("Select & Interrupt"); }
    static std::string Small_Paddleboat() { return Get("Small Paddleboat"); }
    static std::string SnowDrift() { return Get("SnowDrift"); }
    static std::string Split_Joint() { return Get("Split Joint"); }
    static std::string Sports_Car() { return Get("Sports Car"); }
    static std::string StartSimulation() { return Get("StartSimulation"); }
    static std::string Station_Wagon() { return Get("Station Wagon"); }
    static std::string Steel() { return Get("Steel"); }
    static std::string Stress_Visibility() { return Get("Stress Visibility"); }
    static std::string Surfer_Van() { return Get("Surfer Van"); }
    static std::string SUV() { return Get("SUV"); }
    static std::string TagArt() { return Get("TagArt"); }
    static std::string TagContraption() { return Get("TagContraption"); }
    static std::string TagEasy() { return Get("TagEasy"); }
    static std::string TagExpert() { return Get("TagExpert"); }
    static std::string TagHard() { return Get("TagHard"); }
    static std::string TagInsane() { return Get("TagInsane"); }
    static std::string TagMedium() { return Get("TagMedium"); }
    static std::string TagReplica() { return Get("TagReplica"); }
    static std::string Taxi() { return Get("Taxi"); }
    static std::string ToolWheel() { return Get("ToolWheel"); }
    static std::string TropicalParadise() { return Get("TropicalParadise"); }
    static std::string Tuk_Tuk() { return Get("Tuk-Tuk"); }
    static std::string Tutorial() { return Get("Tutorial"); }
    static std::string Unbreakable() { return Get("Unbreakable"); }
    static std::string Undo() { return Get("Undo"); }
    static std::string Unlimited() { return Get("Unlimited"); }
    static std::string Vespa() { return Get("Vespa"); }
    static std::string Vintage_Car() { return Get("Vintage Car"); }
    static std::string Wood() { return Get("Wood"); }
    static std::string Wrecking_Ball() { return Get("Wrecking Ball"); }
    static std::string Yacht() { return Get("Yacht"); }
    static std::string ZenGardens() { return Get("ZenGardens"); }
    static std::string ZoomIntoSplitJoint() { return Get("ZoomIntoSplitJoint"); }
};

}  // namespace vz::game
