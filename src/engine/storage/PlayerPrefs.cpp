/*
 * Forwards the static calls to one PreferenceStore made on first use, so all callers share the
 * same values. Setters change memory only; changes reach the disk through Save(), through Close(),
 * or through Open(), which closes the previous file first. As the store is never destroyed,
 * leaving the program without one of these calls writes nothing.
 */
#include "engine/storage/PlayerPrefs.h"

#include "engine/storage/PreferenceStore.h"

namespace vz {

PreferenceStore& PlayerPrefs::Store() {
    // Never destroyed: a store torn down among other static objects could log through a logger that is
    // already gone. Shutdown saves through Close().
    static PreferenceStore* store = new PreferenceStore();
    return *store;
}

// Values set before this call are dropped, not carried into the file, because the store closes
// itself first.
bool PlayerPrefs::Open(const std::filesystem::path& file) { return Store().Open(file); }
void PlayerPrefs::Close() { Store().Close(); }
bool PlayerPrefs::IsOpen() { return Store().IsOpen(); }

void PlayerPrefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}
bool PlayerPrefs::HasKey(const std::string& key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
bool PlayerPrefs::Save() { return Store().Save(); }

}  // namespace vz
