#pragma once

#include "engine/ui/Graphic.h"

namespace vz::ui {

class InputField;

// Draws an input field's selection and blinking caret, behind its text.
class InputFieldCaret : public Graphic {
public:
    void SetField(InputField* field) { field_ = field; }
    void Populate(UiDrawList& list, const UiDrawContext& ctx) const override;
    bool Raycast(Vector2) const override { return false; }

private:
    Handle<InputField> field_;
};

}  // namespace vz::ui
