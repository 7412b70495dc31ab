/*
 * Feeds each input to the reader of every answer type in SampleAnswers, and checks that whatever
 * can be read survives being written and read again. The tuple serves twice: Seeds writes its
 * values out as starting inputs, and Run uses only their types. A new answer is therefore covered
 * on both sides by one more element there.
 */
#include "Fuzzer.h"
#include "framework/util/Serialization.h"
#include "services/accounts/oauth/SignInResponses.h"
#include "services/backend/hosted/AccountRecords.h"
#include "services/backend/hosted/DataRecords.h"
#include "services/backend/hosted/PlayFabResult.h"
#include "services/backend/hosted/ShopRecords.h"
#include "services/backend/rest/RemoteCatalog.h"

#include <tuple>

namespace vellora::fuzz {
namespace {

using Serialization::Deserialize;
using Serialization::Serialize;

// Wraps a result in the envelope that PlayFab answers come in, with T deduced from the argument.
template <typename T>
PlayFabResult<T> Hosted(T result) {
    return {.Result = std::move(result)};
}

/// One of each answer that the game reads, with something in every list.
auto SampleAnswers() {
    const engine::DateTime time = engine::FromCivil({2024, 5, 1, 10});
    const CombinedInfo info{UserAccountInfo{"id", "name", UserGoogleInfo{}, UserAppleInfo{}},
                            PlayerProfileModel{.Created = time, .Locations = {{"AT"}}}};
    return std::tuple(InitialDiscoveryResponse{"https://a"}, ServiceDiscoveryResponse{PlayFabConfiguration{}},
                      MailjetStatusResponse{}, GhostMetaData{}, GoogleSignInResponse{},
                      AppleSignInResponse{.User = {{AppleSignInResponse::UserName{}}}}, RemoteCatalog{{{}}},
                      PlayFabOutcome{PlayFabError{}}, Hosted(LoginResult{.InfoResultPayload = info}),
                      Hosted(UserDataResult{{{"k", {}}}}), Hosted(TitleDataResult{{{"k", "v"}}}),
                      Hosted(TitleNewsResult{{{.Timestamp = time}}}), Hosted(StatisticsResult{{{}}}),
                      Hosted(EntityTokenResult{}), Hosted(ObjectsResult{{{"k", "v"}}}),
                      Hosted(FilesResult{{{"k", {}}}}), Hosted(FileUploadsResult{{{}}}),
                      Hosted(CatalogResult{{{.VirtualCurrencyPrices = {{"SH", 1}}}}}),
                      Hosted(InventoryResult{{{}}, {{"SH", 1}}}), Hosted(PurchaseResult{{{}}}));
}

// One line keeps the seed free of layout that the fuzzer would waste mutations on.
Bytes ToSeed(const auto& answer) {
    const std::string text = Serialize(answer, Serialization::Layout::OneLine);
    return {text.begin(), text.end()};
}

// The first argument only selects T. Text that doesn't read as T is no finding. The comparison is
// between two written texts, not with the input, which may hold keys or spacing that writing
// doesn't repeat.
template <typename T>
void ReadAs(const T&, std::string_view text) {
    if (const std::optional<T> answer = Deserialize<T>(text)) {
        const std::string written = Serialize(*answer);
        const std::optional<T> again = Deserialize<T>(written);
        Require(again && Serialize(*again) == written, "an answer that was read reads back equal");
    }
}

} // namespace

std::vector<Bytes> Seeds() {
    return std::apply([](const auto&... answers) { return std::vector{ToSeed(answers)...}; }, SampleAnswers());
}

void Run(ByteView input) {
    // Built once and kept, since Run is called for each input.
    static const auto samples = SampleAnswers();
    std::apply([input](const auto&... answers) { (ReadAs(answers, AsText(input)), ...); }, samples);
}

} // namespace vellora::fuzz
