/*
 * Turns the alignment broadcast into the end of the step. The position itself is not checked here;
 * the broadcast alone decides.
 */
#include "tutorial/TutorialEventWaitForClipboardAlignment.h"

#include "core/StaticStrings.h"

namespace vz::game {

void TutorialEventWaitForClipboardAlignment::ShowEvent() { Listen(StaticStrings::ClipboardTutorialAlignmentCorrect, [this] { NextStep(); }); }
void TutorialEventWaitForClipboardAlignment::HideEvent() { Unlisten(StaticStrings::ClipboardTutorialAlignmentCorrect); }

}  // namespace vz::game
