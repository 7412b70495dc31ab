#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vellora::engine {

/// Keeps two processes from sharing a data folder, and lets the later one pass its link to the one that has it.
/// The claim is a lock on the folder itself: it survives the folder being emptied, and ends with the process.
class SingleInstance {
public:
    static constexpr std::size_t MaxLinkLength = 8192;

    /// Creates the folder if need be and tries to claim it. Throws `std::system_error` when it cannot be opened.
    explicit SingleInstance(const std::filesystem::path& dataFolder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    bool IsFirst() const { return isFirst; }

    /// For a later instance. False when the link is too long or the first instance does not take it within a second.
    bool HandOver(const std::string& link) const;

    /// For the first instance: the next link from a process of the same user, if any. It never waits.
    std::optional<std::string> Receive() const;

private:
    int folder = -1;
    int channel = -1;
    std::string channelName;
    bool isFirst = false;
};

} // namespace vellora::engine
