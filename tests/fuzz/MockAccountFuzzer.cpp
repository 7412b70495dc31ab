#include "Fuzzer.h"
#include "framework/util/Serialization.h"
#include "services/mock/MockBackendStorage.h"

#include <unistd.h>

#include <fstream>

namespace vellora::fuzz {
namespace {

namespace fs = std::filesystem;

/// One folder for the whole run, as the app data folder that holds the mock's account file.
const fs::path& Folder() {
    static const fs::path folder = [] {
        std::string path = (fs::temp_directory_path() / "fuzz-mock-XXXXXX").string();
        Require(mkdtemp(path.data()) != nullptr, "a folder can be made");
        return fs::path(path);
    }();
    return folder;
}

} // namespace

std::vector<Bytes> Seeds() {
    const std::string text = Serialization::Serialize(LocalUserAuthData{"Skier", true});
    return {Bytes(text.begin(), text.end())};
}

/// Whatever the file holds, the account reads as a record, and what is read is written back the same.
void Run(ByteView input) {
    std::ofstream(Folder() / MockBackendStorage::MockAuthDataFileName, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
    const LocalUserAuthData account = MockBackendStorage(Folder()).LoadAuthData();
    const auto again = Serialization::Deserialize<LocalUserAuthData>(Serialization::Serialize(account));
    Require(again && again->DisplayName == account.DisplayName && again->IsRegistered == account.IsRegistered,
            "the account reads back");
}

} // namespace vellora::fuzz
