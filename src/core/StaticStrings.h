/*
 * Keeps one macro list as the single source of the shared names and turns it into compile-time
 * string constants. The list takes two macros as parameters, so whoever expands it decides what
 * each line becomes: here a member of the class, elsewhere a row of the table behind Entries.
 * Adding a line to the list therefore creates both the constant and its row. The list macro stays
 * defined after the class because the table needs it again, while the helper macros are removed
 * once used.
 */
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/Static.h"

// Every shared name, in its fixed order: SAME(field) for a name that is its own value, NAMED(field,
// value) otherwise. Bus names are the event keys themselves, so a broadcaster and a listener meet by
// using the same field; sound names are groups of the audio package.
#define VZ_GAME_STATIC_STRINGS(NAMED, SAME) \
    NAMED(SegmentTooLong, "Too far away!") \
    SAME(PlayerPrefsPlayerBefore) \
    SAME(PlayerPrefsPlayedSadnboxBefore) \
    SAME(ToolsToggled) \
    SAME(BrushSelected) \
    SAME(Start) \
    SAME(Stop) \
    SAME(CheckTutorialSteps) \
    SAME(CheckTutorialStepSelectArea) \
    SAME(StartRecording) \
    SAME(StopRecording) \
    SAME(PrepareForLevelTransition) \
    SAME(AnchorsConnected) \
    SAME(AnchorSplit) \
    SAME(Success) \
    SAME(TutorialStepComplete) \
    SAME(TutorialComplete) \
    SAME(DrawbridgeActivate) \
    SAME(DrawbridgeCompletedActivate) \
    SAME(DrawbridgeCompletedPhase1) \
    SAME(DrawbridgeCompletedPhase2) \
    SAME(JointBroken) \
    SAME(LevelFailed) \
    SAME(LevelWon) \
    SAME(IncreaseWinCount) \
    SAME(CreatorGameObjectMouseEnter) \
    SAME(CreatorGameObjectMouseExit) \
    SAME(CreatorHideAllHighliters) \
    SAME(CreatorHideAllHighlitersExcept) \
    SAME(LevelDescriptionDismissed) \
    SAME(LevelFinishedLoading) \
    SAME(CreatorDetachObject) \
    SAME(WorldCreated) \
    SAME(WorldDestroyed) \
    SAME(TransitionToSimulationMusic) \
    SAME(TransitionToConstructionMusic) \
    SAME(RadialMenuOpened) \
    SAME(TwitterRequestTokenSuccess) \
    SAME(TwitterRequestTokenFail) \
    SAME(TwitterAccessTokenSuccess) \
    SAME(TwitterAccessTokenFail) \
    SAME(TwitterAuthFailed) \
    SAME(TwitterAuthSuccess) \
    SAME(PrepareForSimulation) \
    SAME(PrepareForConstruction) \
    SAME(PerformUnlockables) \
    SAME(InterruptDrawing) \
    SAME(InfoPanelClicked) \
    SAME(FadeOutSplashScreen) \
    SAME(OptionsSaved) \
    SAME(WaterBodyCreated) \
    SAME(Pause) \
    SAME(Unpause) \
    SAME(Delete) \
    SAME(LineTraced) \
    SAME(FinishedFilling) \
    SAME(ClipboardPasted) \
    SAME(ClipboardPastedFail) \
    SAME(ClipboardTutorialAlignmentCorrect) \
    SAME(Undo) \
    SAME(WorkshopVoteRetrieved) \
    SAME(GIFSavePercentage) \
    SAME(GIFUploadPercentage) \
    SAME(ChangeAOState) \
    SAME(KelvaTwitchStreamQuery) \
    SAME(KelvaTwitchEnabled) \
    SAME(KelvaTwitchDisabled) \
    SAME(KelvaTwitchConnectionError) \
    SAME(KelvaTwitchNeedsPush) \
    SAME(KelvaTwitchLoadPayload) \
    SAME(KelvaTwitchReceivedSuggestion) \
    SAME(KelvaTwitchUploadProgress) \
    SAME(KelvaTwitchFinishedUpload) \
    SAME(KelvaTwitchDebugLogMessage) \
    SAME(KelvaTwitchStreamerLoadedNewLevel) \
    SAME(KelvaTwitchLatestPayloadNotAvailable) \
    SAME(KelvaTwitchDiscardSuggestion) \
    SAME(KelvaTwitchRefreshHistory) \
    SAME(KelvaTwitchPushError) \
    SAME(KelvaTwitchStreamerLoadingSuggestion) \
    SAME(KelvaTwitchUpdateStreamerStats) \
    SAME(WillTakeGIFSnapshot) \
    SAME(HasTakenGIFSnapshot) \
    SAME(NodeManagerGroupStart) \
    SAME(NodeManagerGroupEnd) \
    SAME(SocialMediaOAuthSuccess) \
    SAME(SocialMediaOAuthFail) \
    SAME(SocialMediaRedditRefreshed) \
    SAME(AOStart) \
    SAME(AOEnd) \
    SAME(SteamFinishedLoadingUGCInfo) \
    SAME(SteamFinishedDownloadingPreviewImage) \
    SAME(SteamWorkshopSubmissionSuccess) \
    SAME(SteamWorkshopSubmissionFail) \
    SAME(SteamLeaderboardsDownloaded) \
    SAME(SteamLeaderboardsScoreUploaded) \
    SAME(SteamAchievementIconFetched) \
    SAME(SteamUserRankForLeaderboardDownloaded) \
    SAME(SteamCloudWriteError) \
    SAME(WorkshopFinishedQuery) \
    SAME(WorkshopSubscribed) \
    SAME(WorkshopUnsubscribed) \
    SAME(WorkshopInstalled) \
    SAME(TwitterQuestionAsked) \
    SAME(ShowAnchorsPaths) \
    SAME(HideAnchorsPaths) \
    SAME(ShowVehiclePaths) \
    SAME(HideVehiclePaths) \
    NAMED(SoundCreateSegment, "ui_popmouth") \
    NAMED(SoundCreateRoad, "SFX_MATERIAL_ROAD") \
    NAMED(SoundCreateWood, "SFX_MATERIAL_WOOD") \
    NAMED(SoundCreateSteel, "SFX_MATERIAL_STEEL") \
    NAMED(SoundCreateCable, "SFX_MATERIAL_CABLE") \
    NAMED(SoundCreateHydraulic, "SFX_MATERIAL_HYDRAULIC") \
    NAMED(SoundCreateHydraulicSplit, "SFX_MATERIAL_HYDRAULIC_JOINT") \
    NAMED(SoundCreateSuspension, "SFX_MATERIAL_SUSPENSION") \
    NAMED(SoundError, "ui_error") \
    NAMED(SoundClick, "SFX_UI_CLICK") \
    NAMED(SoundClickAlt, "SFX_UI_SELECT") \
    NAMED(SoundInfo, "ui_popmouth") \
    NAMED(SoundSuccess2, "SFX_LEVEL_WIN_51_53") \
    NAMED(SoundLevelSwipe, "SFX_LEVELSWAP") \
    NAMED(SoundAppear, "ui_appear") \
    NAMED(SoundDisappear, "ui_disappear") \
    NAMED(SoundUndo, "ui_undo") \
    NAMED(HydroStart, "hydro_start") \
    NAMED(HydroStop, "hydro_close") \
    NAMED(VehicleCrash, "SFX_CAR_HIT_ROCK") \
    NAMED(Splash, "SFX_CAR_SPLASH") \
    NAMED(SoundUIAttention, "SFX_UI_HORN_DOUBLE") \
    NAMED(IntroCrickets, "SFX_INTRO_CRICKETS") \
    NAMED(IntroFirecrackle, "SFX_INTRO_FIRECRACKLE") \
    NAMED(IntroGoat, "SFX_INTRO_GOAT") \
    NAMED(IntroMumble, "SFX_INTRO_MUMBLE") \
    NAMED(LanguageChanged, "LANGUAGE_CHANGED")

namespace vz::game {

// The names of the message bus, the sound groups of the audio package, two preference keys and two
// fixed texts. PlayerPrefsPlayedSadnboxBefore keeps its misspelling: it is a key already stored on
// players' machines.
class StaticStrings {
public:
    // The class only groups constants and static functions, so no object of it can be created.
    StaticStrings() = delete;

// NAMED lines keep the identifier and the text apart: VehicleCrash becomes a member whose value is
// "SFX_CAR_HIT_ROCK". The text can change without touching code that uses the field. Each view
// covers a whole string literal, so it stays valid for the life of the program and its data ends
// in a null character.
#define VZ_GAME_NAMED_STRING(field, value) static constexpr std::string_view field = value;
// The # operator makes the text from the identifier itself, so Undo holds "Undo" and the two can't
// drift apart. Renaming a SAME field therefore also changes its value; where the value is stored
// or matched outside the code, move the line to NAMED and keep the old text.
#define VZ_GAME_SAME_STRING(field) static constexpr std::string_view field = #field;
    // No semicolon follows because each expanded line already ends with its own. The members are
    // implicitly inline, so this header can be included in many source files without a separate
    // definition. A field listed twice fails to compile as a repeated member.
    VZ_GAME_STATIC_STRINGS(VZ_GAME_NAMED_STRING, VZ_GAME_SAME_STRING)
#undef VZ_GAME_NAMED_STRING
#undef VZ_GAME_SAME_STRING

    struct Entry {
        // The identifier as written in the list, unique because each one is also a class member.
        std::string_view field;
        // The text behind the field, which may repeat: SoundCreateSegment and SoundInfo both hold
        // "ui_popmouth". A search by value can therefore match more than one row, while a search
        // by field can't.
        std::string_view value;
    };
    // All 135 names in their fixed order, for tools and checks that walk the whole table.
    static std::span<const Entry> Entries();

    // The notification box's text of a one-time notice; "NULL" for notices without one.
    static std::string GetDisplayStringForNotification(Static::UserNotification n);
};

}  // namespace vz::game
