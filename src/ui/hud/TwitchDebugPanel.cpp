/*
 * Passes debug actions to the HUD's world or the Twitch client and keeps its log in the text
 * component itself, with no separate buffer.
 */
#include "ui/hud/TwitchDebugPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "online/KelvaTwitchClient.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/HudWorld.h"

namespace vz::game {

namespace {
// Null both for an empty handle and for an object without a text, so callers need one check.
ui::Text* TextOf(const Handle<GameObject>& go) {
    GameObject* g = go.get();
    return g ? g->GetComponentInChildren<ui::Text>(true) : nullptr;
}
}  // namespace

void TwitchDebugPanel::PushStreamer() {
    if (HudWorld* world = hud ? hud->world() : nullptr) world->KelvaTwitchDebugPushStreamer();
}

void TwitchDebugPanel::PushViewer() {
    if (HudWorld* world = hud ? hud->world() : nullptr) world->KelvaTwitchDebugPushViewer();
}

void TwitchDebugPanel::Connect() {
    if (KelvaTwitchClient* client = KelvaTwitchClient::Current()) client->SetRole(KelvaTwitchClient::Role::Viewer);
}

void TwitchDebugPanel::ClearLog() {
    if (ui::Text* t = TextOf(logText)) t->SetText("");
}

void TwitchDebugPanel::AddLogMessage(const std::string& m) {
    ui::Text* t = TextOf(logText);
    if (!t) return;
    const std::string old = t->text();
    // The line break goes between messages, never before the first: "a" then "b" gives two lines.
    t->SetText(old.empty() ? m : old + "\n" + m);
}

std::string TwitchDebugPanel::LogShown() const {
    ui::Text* t = TextOf(logText);
    // An empty result can mean an empty log or no text component.
    return t ? t->text() : std::string();
}

}  // namespace vz::game
