#pragma once

#include <memory>
#include <string>

namespace vz::detail {

// A surfaceless OpenGL 3.3 core context on Mesa (software rendering needs no display at all).
// Current on the calling thread from creation until destruction.
class EglContext {
public:
    // Null with a reason when no such context can be made.
    static std::unique_ptr<EglContext> Create(std::string& error);
    ~EglContext();
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;

private:
    EglContext() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace vz::detail
