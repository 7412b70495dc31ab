#pragma once

#include "base/Event.h"
#include "engine/platform/PreferencesFile.h"

#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

namespace vellora::engine {

/// What a damaged preferences file cost, as the store found it when it loaded.
struct PreferencesDamage {
    bool IsDamaged = false;
    /// Keys whose value came from the older copy, and may be older than the one that was lost.
    std::vector<std::string> SetBack;
    /// Keys that the damaged file held and that neither copy could give back.
    std::vector<std::string> Lost;
    /// The damaged file's list of keys could not be read, so any key that the store lacked may have been lost.
    bool IsListUnknown = false;
    /// The keys that the store held once it had loaded.
    std::set<std::string, std::less<>> Kept;

    /// Whether the key's value is gone, as far as can be told. False for a file that was not damaged.
    bool MayHaveLost(std::string_view key) const;
};

/// The player's key-value store. A getter gives its fallback for a key that is missing or holds another kind.
///
/// Beside its file it keeps the file as it was before the last save, as "<file>.previous". A damaged file costs only
/// the entries that neither of them can give back: the store takes each entry that still reads well from the file,
/// the rest from the older copy, keeps the damaged file as "<file>.damaged" too and saves what it found over it.
class Preferences {
public:
    /// A store without a file.
    Preferences() = default;
    /// Loads the file if there is one, or what can be read of it and of its older copy.
    explicit Preferences(std::filesystem::path file);
    /// Saves what is still unsaved.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool HasKey(std::string_view key) const { return values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);
    /// The next save forgets the older copy and the damaged files too.
    void DeleteAll();

    /// Replaces the file in one step, readable by its owner only. A failure leaves the old file; the first failure of
    /// each kind since the last save that worked is logged and raises `SaveFailed`.
    bool Save();

    const PreferencesDamage& Damage() const { return damage; }
    /// For entries that mean something only together, as a record and what refers to it: after a damaged load, gives
    /// every one of them the older copy's value, or none where it had none, and saves; each then counts as set back,
    /// not lost. False when that changed nothing, as when the load was not damaged or there was no older copy.
    bool SetBackTogether(std::initializer_list<std::string_view> keys);
    /// The last save failed, and what it held is still unsaved.
    bool IsFailingToSave() const { return isFailingToSave; }

    Event<std::error_code> SaveFailed;

private:
    void Set(std::string_view key, PreferenceValue value);
    void Recover(const std::optional<PreferencesFile::ParsedCopy>& current,
                 const std::optional<PreferencesFile::ParsedCopy>& older);
    void TakeFromOlderCopy(const PreferencesFile::ParsedCopy& older, const PreferenceChecksums* written);
    void DistrustChangedLines(const PreferencesFile::ParsedCopy& older);
    void NoteSetBack(std::string_view key);
    bool KeepDamagedFile();
    void KeepOlderCopy();
    void ForgetCopies();
    /// True the first time since the last save that worked.
    bool IsNewFailure(std::string_view what, std::error_code error);
    std::filesystem::path OlderCopy() const { return path.string() + ".previous"; }

    std::filesystem::path path;
    PreferenceValues values;
    PreferencesDamage damage;
    /// The older copy's entries, after a damaged load that could read it.
    std::optional<PreferenceValues> olderValues;
    std::vector<std::pair<std::string, std::error_code>> reportedFailures;
    bool hasUnsavedChanges = false;
    bool forgetsOlderCopy = false;
    /// The file on disk is a damaged one that no save has replaced yet.
    bool isFileDamaged = false;
    bool isFailingToSave = false;
};

} // namespace vellora::engine
