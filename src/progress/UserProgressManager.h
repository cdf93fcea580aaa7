#pragma once

#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {

class LenientJson;

// The single progress store of the game, kept for the whole run. So far it reads the records of a
// bridge save; the progress record, slots and encodings come with the rest of the store.
class UserProgressManager : public Singleton<UserProgressManager> {
public:
    using ObjectSaveParameters = WorldBehaviourScript::ObjectSaveParameters;

    void Awake() override;

    // Empties the import list and fills it with the elements of a bridge save JSON. Every read returns
    // this same list, so a caller that needs the records past the next read copies them.
    std::vector<ObjectSaveParameters>& LoadLevelProgressFromJSONString(std::string_view json);

private:
    // The root's "Objects" members, each element in order; other members are passed over.
    void ParseJSON(const LenientJson& root);
    void ParseJSONObjects(const LenientJson& objects);
    // Appends one record, also when the element holds no known member.
    void ParseJSONObject(const LenientJson& element);

    std::vector<ObjectSaveParameters> _importObjects;
};

}  // namespace vz::game
