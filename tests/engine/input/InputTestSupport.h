/*
 * Turns the state a game can poll from Input into one compact line of text per frame, so tests can
 * compare a whole frame, or a whole session, as strings. The recorder runs as an ordinary
 * component and therefore sees input at the same point as game code. Idle keys, a still wheel,
 * empty text and missing touches are left out, while the frame number and mouse position are
 * always written.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace vz::testing {

// Writes down, in its Update, everything the game could poll this frame: one line per frame.
struct InputRecorder : Component {
    // Grows by one line per Update. With a recorder made before the first frame, index 0 holds
    // frame 1.
    std::vector<std::string> frames;

    static std::string Snapshot() {
        // This order decides the order in the output, not the order of the presses: LeftShift
        // followed by A is written as "A[DH] LeftShift[DH]". Keys not listed here show up only
        // through "anyDown" and "any".
        static const KeyCode keys[] = {KeyCode::Space,  KeyCode::A,         KeyCode::LeftShift, KeyCode::Backspace,
                                       KeyCode::Period, KeyCode::Keypad1,   KeyCode::Return,    KeyCode::Mouse0,
                                       KeyCode::Mouse1, KeyCode::Mouse2};
        std::string s = std::to_string(Time::frameCount()) + ":";
        for (KeyCode k : keys) {
            if (!Input::GetKey(k) && !Input::GetKeyDown(k) && !Input::GetKeyUp(k)) continue;
            s += " " + std::string(NameOfKeyCode(k)) + "[";
            if (Input::GetKeyDown(k)) s += "D";
            if (Input::GetKey(k)) s += "H";
            if (Input::GetKeyUp(k)) s += "U";
            s += "]";
        }
        // The buttons were already covered as Mouse0 to Mouse2; asking again through the button
        // calls makes a disagreement between the two visible.
        for (int b = 0; b < 3; ++b)
            if (Input::GetMouseButtonDown(b) || Input::GetMouseButton(b) || Input::GetMouseButtonUp(b))
                s += " m" + std::to_string(b) + (Input::GetMouseButtonDown(b) ? "D" : "") +
                     (Input::GetMouseButton(b) ? "H" : "") + (Input::GetMouseButtonUp(b) ? "U" : "");
        if (Input::anyKeyDown()) s += " anyDown";
        if (Input::anyKey()) s += " any";
        const Vector3 m = Input::mousePosition();
        s += " mouse(" + Num(m.x) + "," + Num(m.y) + ")";
        const Vector2 w = Input::mouseScrollDelta();
        if (w != Vector2{}) s += " wheel(" + Num(w.x) + "," + Num(w.y) + ")";
        if (!Input::inputString().empty()) s += " text'" + Input::inputString() + "'";
        for (const Touch& t : Input::touches()) {
            // Indexed by the number of the phase, so the names have to stand in the order of the
            // TouchPhase enumerators.
            static const char* phases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
            s += " touch" + std::to_string(t.fingerId) + "(" + phases[static_cast<int>(t.phase)] + " " + Num(t.position.x) +
                 "," + Num(t.position.y) + " d" + Num(t.deltaPosition.x) + "," + Num(t.deltaPosition.y) + " tap" +
                 std::to_string(t.tapCount) + ")";
        }
        return s;
    }
    void Update() override { frames.push_back(Snapshot()); }

private:
    // to_string writes six decimals. Stripping zeros turns "360.500000" into "360.5" and
    // "640.000000" into "640.", which then loses its dot. The dot stops the stripping, so the zero
    // of 640 itself survives.
    static std::string Num(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }
};

}  // namespace vz::testing
