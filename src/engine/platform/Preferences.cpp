#include "engine/platform/Preferences.h"

#include "base/Console.h"
#include "base/Files.h"

#include <algorithm>

namespace vellora::engine {
namespace {

namespace fs = std::filesystem;
using PreferencesFile::ParsedCopy;

/// None when there is no file; an empty copy when there is one that cannot be read.
std::optional<ParsedCopy> ReadCopy(const fs::path& path) {
    if (std::error_code ignored; !fs::exists(path, ignored)) {
        return std::nullopt;
    }
    const auto bytes = ReadFile(path);
    return bytes ? PreferencesFile::Parse({reinterpret_cast<const char*>(bytes->data()), bytes->size()}) : ParsedCopy{};
}

template <typename T>
const T* Lookup(const PreferenceValues& values, std::string_view key) {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

} // namespace

bool PreferencesDamage::MayHaveLost(std::string_view key) const {
    return IsDamaged && (std::ranges::find(Lost, key) != Lost.end() || (IsListUnknown && !Kept.contains(key)));
}

Preferences::Preferences(std::filesystem::path file) : path(std::move(file)) {
    std::optional<ParsedCopy> current = ReadCopy(path);
    if (current && current->IsWhole) {
        values = std::move(current->Values);
        return;
    }
    const std::optional<ParsedCopy> older = ReadCopy(OlderCopy());
    if (current || older) {
        Recover(current, older);
    }
}

Preferences::~Preferences() {
    Save();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Lookup<int>(values, key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = Lookup<float>(values, key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Lookup<std::string>(values, key);
    return value ? *value : std::string(fallback);
}

void Preferences::DeleteKey(std::string_view key) {
    hasUnsavedChanges |= values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    values.clear();
    hasUnsavedChanges = true;
    forgetsOlderCopy = true;
}

bool Preferences::Save() {
    if (path.empty() || !hasUnsavedChanges) {
        return true;
    }
    if (forgetsOlderCopy) {
        ForgetCopies();
    } else if (!isFileDamaged) {
        KeepOlderCopy();
    }
    if (const std::error_code error =
            WriteFileAtomically(path, PreferencesFile::Serialize(values), FileAccess::OwnerOnly)) {
        isFailingToSave = true;
        if (IsNewFailure("save", error)) {
            Console::Error("The preferences could not be saved to {}: {}", path.string(), error.message());
            SaveFailed.Raise(error);
        }
        return false;
    }
    hasUnsavedChanges = false;
    isFileDamaged = false;
    isFailingToSave = false;
    reportedFailures.clear();
    return true;
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    values.insert_or_assign(std::string(key), std::move(value));
    hasUnsavedChanges = true;
}

void Preferences::Recover(const std::optional<ParsedCopy>& current, const std::optional<ParsedCopy>& older) {
    damage.IsDamaged = true;
    const PreferenceChecksums* written = current && current->Checksums ? &*current->Checksums : nullptr;
    damage.IsListUnknown = written == nullptr;
    if (current) {
        values = current->Values;
    }
    if (older) {
        if (!written) {
            DistrustChangedLines(*older);
        }
        TakeFromOlderCopy(*older, written);
        olderValues = older->Values;
    }
    if (written) {
        for (const auto& [key, checksum] : *written) {
            if (!values.contains(key)) {
                damage.Lost.push_back(key);
            }
        }
    }
    for (const auto& [key, value] : values) {
        damage.Kept.insert(key);
    }
    if (current && !KeepDamagedFile()) {
        return;
    }
    const auto fromOlder = std::ranges::count_if(values, [&](const auto& entry) {
        const auto read = current ? current->Values.find(entry.first) : PreferenceValues::const_iterator();
        return !current || read == current->Values.end() || read->second != entry.second;
    });
    Console::Error("The preferences were {}: {} entries read, {} of them from the older copy and {} of those perhaps "
                   "older than the lost ones; {} lost",
                   current ? "damaged" : "missing", values.size(), fromOlder, damage.SetBack.size(),
                   written ? fmt::format("{}", damage.Lost.size()) : "an unknown number");
    hasUnsavedChanges = true;
    Save();
}

/// Where the damaged file's checksums can be read they tell which keys it held, and whether the older copy's value is
/// the one that was lost; else every key that the damaged file lacks comes from the older copy.
void Preferences::TakeFromOlderCopy(const ParsedCopy& older, const PreferenceChecksums* written) {
    for (const auto& [key, value] : older.Values) {
        if (values.contains(key)) {
            continue;
        }
        const auto checksum = written ? written->find(key) : PreferenceChecksums::const_iterator();
        if (written && checksum == written->end()) {
            continue;
        }
        if (!written || checksum->second != PreferencesFile::ChecksumOf(key, value)) {
            NoteSetBack(key);
        }
        values.emplace(key, value);
    }
}

/// Without the damaged file's checksums nothing tells its lines from damage, so a line that differs from one that the
/// older copy's checksums confirm is not believed over it: the older value is, and counts as set back.
void Preferences::DistrustChangedLines(const ParsedCopy& older) {
    if (!older.Checksums) {
        return;
    }
    for (auto& [key, value] : values) {
        const auto verified = older.Values.find(key);
        if (verified != older.Values.end() && verified->second != value) {
            value = verified->second;
            NoteSetBack(key);
        }
    }
}

void Preferences::NoteSetBack(std::string_view key) {
    if (std::ranges::find(damage.SetBack, key) == damage.SetBack.end()) {
        damage.SetBack.emplace_back(key);
    }
}

bool Preferences::SetBackTogether(std::initializer_list<std::string_view> keys) {
    if (!damage.IsDamaged || !olderValues) {
        return false;
    }
    bool isChanged = false;
    for (const std::string_view key : keys) {
        const auto older = olderValues->find(key);
        const auto current = values.find(key);
        const bool isOlderHeld = older != olderValues->end();
        const bool isAsOlder =
            isOlderHeld == (current != values.end()) && (!isOlderHeld || older->second == current->second);
        if (std::erase(damage.Lost, key) > 0 || !isAsOlder) {
            NoteSetBack(key);
        }
        if (isAsOlder) {
            continue;
        }
        if (isOlderHeld) {
            values.insert_or_assign(std::string(key), older->second);
            damage.Kept.emplace(key);
        } else {
            values.erase(current);
            damage.Kept.erase(std::string(key));
        }
        hasUnsavedChanges = isChanged = true;
    }
    if (isChanged) {
        Save();
    }
    return isChanged;
}

/// The damaged file stays in place until what it still holds is saved over it, so that a kill or a full disk in
/// between costs nothing: the next start reads it again. Until then it never becomes the older copy.
bool Preferences::KeepDamagedFile() {
    std::error_code error;
    fs::path aside = path.string() + ".damaged";
    for (int copy = 2; fs::exists(aside, error); ++copy) {
        if (fs::equivalent(path, aside, error)) {
            isFileDamaged = true;
            return true; // Kept by a start whose save did not come through.
        }
        aside = fmt::format("{}.damaged{}", path.string(), copy);
    }
    fs::create_hard_link(path, aside, error);
    if (error) {
        fs::copy_file(path, aside, error);
    }
    if (error) {
        Console::Error("The preferences in {} are damaged and cannot be kept; nothing will be saved", path.string());
        path.clear();
        return false;
    }
    Console::Info("The damaged preferences are kept as {}", aside.string());
    isFileDamaged = true;
    return true;
}

/// The file that is about to be replaced becomes the older copy, by a second name where the file system allows it.
/// A failure costs only that copy, and the save goes on.
void Preferences::KeepOlderCopy() {
    std::error_code error;
    if (fs::equivalent(path, OlderCopy(), error)) {
        return; // The last save failed, and the file is the older copy already.
    }
    const fs::path fresh = OlderCopy().string() + ".new";
    fs::remove(fresh, error);
    fs::create_hard_link(path, fresh, error);
    if (error == std::errc::no_such_file_or_directory) {
        return;
    }
    if (error) {
        fs::copy_file(path, fresh, fs::copy_options::overwrite_existing, error);
    }
    if (!error) {
        fs::rename(fresh, OlderCopy(), error);
    }
    if (error && IsNewFailure("keep", error)) {
        Console::Error("The older copy of the preferences could not be kept: {}", error.message());
    }
}

/// The older copy and the damaged files set aside, which hold what was deleted too.
void Preferences::ForgetCopies() {
    std::error_code error;
    const std::string damaged = path.filename().string() + ".damaged";
    for (fs::directory_iterator entry(path.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        if (entry->path().filename().string().starts_with(damaged)) {
            fs::remove(entry->path(), error);
        }
    }
    fs::remove(OlderCopy(), error);
    forgetsOlderCopy = static_cast<bool>(error);
}

bool Preferences::IsNewFailure(std::string_view what, std::error_code error) {
    const std::pair<std::string, std::error_code> failure(what, error);
    if (std::ranges::find(reportedFailures, failure) != reportedFailures.end()) {
        return false;
    }
    reportedFailures.push_back(failure);
    return true;
}

} // namespace vellora::engine
