/*
 * Numbers objects from 1 and gives each one a shared life flag; the destructor clears that flag,
 * so handles that outlive the object read as none.
 */
#include "engine/scene/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>

namespace vz {
namespace {
std::atomic<uint64_t> g_nextId{1};
}

Object::Object() : instanceId_(g_nextId.fetch_add(1)), life_(std::make_shared<ObjectLife>()) {}

Object::~Object() { life_->alive = false; }

std::string ShortTypeName(const std::type_info& info) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : info.name();
    std::free(demangled);
    auto lt = name.find('<');
    // Searching back from the first '<' leaves template arguments whole: "vz::Foo<vz::Bar>" gives
    // "Foo<vz::Bar>".
    auto pos = name.rfind("::", lt == std::string::npos ? std::string::npos : lt);
    if (pos != std::string::npos) name = name.substr(pos + 2);
    return name;
}

}  // namespace vz
