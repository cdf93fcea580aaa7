#pragma once

namespace vz::game {

class WorldBehaviourScript;

// What tutorial steps ask the world controller to do besides reading its bridge: take back the last
// edit and end pasting. One seam, so the steps' rejections are tested on their own; the default
// acts on the scene's world controller and does nothing without one.
class TutorialWorld {
public:
    virtual ~TutorialWorld() = default;

    // The scene's active world controller; null when there is none.
    virtual WorldBehaviourScript* Controller() const;
    // The undo button's undo: refused while it is refused to the player, and it announces "Undo".
    virtual void GUIUndo();
    // Pasting ends and the clipboard is emptied.
    virtual void InterruptPasting(bool force);
    // The same, and the selection is cleared with its box hidden.
    virtual void InterruptSelectionAndPasting();
};

}  // namespace vz::game
