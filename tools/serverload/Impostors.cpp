#include "serverload/Impostors.h"

#include "ghost/GhostMetaData.h"
#include "serverload/Clients.h"
#include "serverload/GhostFiles.h"

#include <fmt/core.h>

#include <stdexcept>

namespace vellora::load {
namespace {

using namespace std::chrono_literals;

constexpr int Ok = 200;
constexpr int TooManyRequests = 429;
constexpr int Unavailable = 503;

/// What the server judged an uploaded ghost, from the answer to a request for its record: "Duplicate", say, or what
/// came back instead.
std::string VerdictOf(const Answer& record) {
    constexpr const char* Names[] = {"Pending", "Success", "Inconclusive", "Fail", "Duplicate"};
    static_assert(static_cast<std::size_t>(GhostVerificationStatus::Duplicate) + 1 == std::size(Names));
    if (record.Status != Ok) {
        return "unknown (" + Outcome(record) + ")";
    }
    const std::optional<std::int64_t> verdict = NumberField(record.Body, "status");
    return verdict && *verdict >= 0 && *verdict < std::ssize(Names) ? Names[*verdict] : "unknown";
}

/// One of the players of `Relabeller`, and the uploads that he has made ready.
struct Impostor {
    struct Upload {
        std::string Id;
        /// How it was made: "challengers as their own", say.
        std::string Kind;
        std::string Request;
    };

    std::string Ticket;
    std::uint32_t From = 0;
    std::vector<Upload> Uploads;
    /// The first that has not been answered but by a wait, across windows.
    std::size_t Next = 0;
};

/// 8 players, each from an address of his own, who upload the shipped challengers in turn as their own, and those that
/// steer by the keys again with one input changed that steers nothing, and after each upload that is taken ask for its
/// record and its file. Each makes the 60 uploads that an account may make in an hour, and waits as long as a refusal
/// says.
class Relabeller : public Attacker {
public:
    static constexpr int Players = 8;
    static constexpr int UploadsEach = 60;

    explicit Relabeller(const Arena& arena) : arena(arena) {
        const GhostFiles files(arena.Content);
        std::vector<int> steeredByKeys;
        for (int challenger = 0; challenger < files.ChallengerCount(); ++challenger) {
            if (files.SteersByKeys(challenger)) {
                steeredByKeys.push_back(challenger);
            }
        }
        if (steeredByKeys.empty()) {
            throw std::runtime_error("No challenger steers by the keys");
        }
        for (int player = 0; player < Players; ++player) {
            players.push_back(Enrol(files, steeredByKeys, player));
        }
    }

    void Attack(const Window& window) override {
        OnThreads(Players, [&](int player) { Upload(players.at(static_cast<std::size_t>(player)), window); });
    }

    std::string Report() const override { return tally.Text(); }

private:
    Impostor Enrol(const GhostFiles& files, const std::vector<int>& steeredByKeys, int player) const {
        Impostor impostor{.From = ClientAddress(player)};
        const Account account = OpenAccount(arena.Server, NewDevice("relabel"), {}, impostor.From);
        impostor.Ticket = account.Ticket;
        const std::string name = fmt::format("Impostor {}", player);
        Exchange(
            arena.Server,
            Operation("UpdateUserTitleDisplayName", fmt::format(R"({{"DisplayName":"{}"}})", name), account.Ticket),
            Patience, impostor.From);
        for (int upload = 0; upload < UploadsEach; ++upload) {
            // The players start at challengers of their own, so that all of them are sent early.
            const int turn = player * UploadsEach / 2 + upload / 2;
            const bool isChanged = upload % 2 == 1;
            const int challenger = isChanged ? steeredByKeys[static_cast<std::size_t>(turn) % steeredByKeys.size()]
                                             : turn % files.ChallengerCount();
            const std::string id = fmt::format("relabelled-{}-{}", player, upload);
            const std::string file = isChanged ? files.Nudged(challenger, id, account.PlayerId, name, turn)
                                               : files.Relabelled(challenger, id, account.PlayerId, name);
            impostor.Uploads.push_back(
                {id, isChanged ? "challengers with a no-op input changed" : "challengers as their own",
                 Post("/ghost/" + id, file, {{"X-Authorization", account.Ticket}})});
        }
        return impostor;
    }

    void Upload(Impostor& impostor, const Window& window) {
        Connection connection(arena.Server, Patience, impostor.From);
        while (window.IsOpen() && impostor.Next < impostor.Uploads.size()) {
            const auto& [id, kind, request] = impostor.Uploads[impostor.Next];
            const Answer answer = connection.Exchange(request);
            if (answer.Status == TooManyRequests || answer.Status == Unavailable) {
                tally.Add("uploads " + Outcome(answer));
                window.Sleep(std::max<std::chrono::milliseconds>(answer.RetryAfter, 100ms));
                continue;
            }
            ++impostor.Next;
            if (answer.Status != Ok) {
                tally.Add(fmt::format("{} {}", kind, Outcome(answer)));
                continue;
            }
            const Answer record = connection.Exchange(Get("/ghost/" + id, {{"X-Authorization", impostor.Ticket}}));
            tally.Add(fmt::format("{} stored as {}", kind, VerdictOf(record)));
            const bool isServed = connection.Exchange(Get("/content/ghost/" + id)).Status == Ok;
            tally.Add(fmt::format("{} served", kind), isServed ? 1 : 0);
        }
    }

    Arena arena;
    std::vector<Impostor> players;
    Tally tally;
};

} // namespace

std::unique_ptr<Attacker> RelabelChallengers(const Arena& arena) {
    return std::make_unique<Relabeller>(arena);
}

} // namespace vellora::load
