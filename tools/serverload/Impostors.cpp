#include "serverload/Impostors.h"

#include "ghost/GhostMetaData.h"
#include "serverload/Clients.h"
#include "serverload/GhostFiles.h"

#include <fmt/core.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vellora::load {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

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

/// 8 strangers, each with an account and an address of his own, who ask for the reset mails of an owner's address and
/// guess his password, by the address and by his user name, which is his account's id: they guess until they are
/// told to wait, and then once at the end of each wait. Beside them the owner logs in with his password every 2 s,
/// and once a window asks for a reset mail of his own, and after that sees at each login whether the code that came
/// still opens the page where a new password is chosen. Each of the owner's requests comes from an address that is
/// new, and so has never failed, which also keeps his own shares of the hour from running out in a long run.
class Haunting : public Attacker {
public:
    static constexpr int Strangers = 8;
    static constexpr const char* OwnerEmail = "owner@example.org";

    explicit Haunting(const Arena& arena)
        : arena(arena), owner(OpenAccount(arena.Server, NewDevice("owner"), OwnerEmail, FreshAddress(uses++))) {
        for (int stranger = 0; stranger < Strangers; ++stranger) {
            strangers.push_back(OpenAccount(arena.Server, NewDevice("stranger"), {}, ClientAddress(stranger)).Ticket);
        }
    }

    void Attack(const Window& window) override {
        OnThreads(Strangers + 1, [&](int thread) {
            if (thread == 0) {
                BeOwner(window);
            } else {
                BeStranger(thread - 1, window);
            }
        });
    }

    std::string Report() const override {
        return fmt::format("the owner: {}; the strangers: {}", ownerMet.Text(), strangersMet.Text());
    }

private:
    void BeOwner(const Window& window) {
        const std::string code = AskForMail();
        while (window.IsOpen()) {
            const std::string login = fmt::format(R"({{"Email":"{}","Password":"{}"}})", OwnerEmail, Password);
            ownerMet.Add("logins " + Outcome(Exchange(arena.Server, Operation("LoginWithEmailAddress", login), Patience,
                                                      FreshAddress(uses++))));
            window.Sleep(2s);
            if (!code.empty() && window.IsOpen()) {
                ownerMet.Add(StillOpens(code) ? "codes that still open the page"
                                              : "codes that no longer open the page");
            }
        }
    }

    /// The code in the mail that came, which may be one that a stranger asked for: it went to the owner all the same.
    std::string AskForMail() {
        const Answer answer = Exchange(arena.Server, Operation("SendAccountRecoveryEmail", MailRequest(), owner.Ticket),
                                       Patience, FreshAddress(uses++));
        ownerMet.Add("mails " + Outcome(answer));
        const std::string mail = answer.Status == Ok ? LatestMail() : "";
        const std::size_t code = mail.find("?code=");
        return code == std::string::npos ? "" : mail.substr(code + 6, mail.find('\n', code) - code - 6);
    }

    /// The page answers a code that holds with its form again, since the password is too short to be stored.
    bool StillOpens(const std::string& code) {
        const Answer answer = Exchange(arena.Server, Post(fmt::format("/web/password?code={}&password=x", code), ""),
                                       Patience, FreshAddress(uses++));
        return answer.Body.find("<form") != std::string::npos;
    }

    void BeStranger(int stranger, const Window& window) {
        Connection connection(arena.Server, Patience, ClientAddress(stranger));
        Clock::time_point nextGuess = Clock::now();
        for (int turn = 0; window.IsOpen(); ++turn) {
            if (Clock::now() >= nextGuess) {
                const Answer answer = connection.Exchange(Guess(stranger, turn));
                strangersMet.Add("guesses " + Outcome(answer));
                nextGuess = Clock::now() + answer.RetryAfter;
            }
            const std::string mail =
                Operation("SendAccountRecoveryEmail", MailRequest(), strangers.at(static_cast<std::size_t>(stranger)));
            strangersMet.Add("mails " + Outcome(connection.Exchange(mail)));
            window.Sleep(250ms);
        }
    }

    std::string Guess(int stranger, int turn) const {
        const std::string password = fmt::format("guess {} {}", stranger, turn);
        return turn % 2 == 0 ? Operation("LoginWithEmailAddress",
                                         fmt::format(R"({{"Email":"{}","Password":"{}"}})", OwnerEmail, password))
                             : Operation("LoginWithPlayFab", fmt::format(R"({{"Username":"{}","Password":"{}"}})",
                                                                         owner.PlayerId, password));
    }

    static std::string MailRequest() { return fmt::format(R"({{"Email":"{}","TitleId":"VELLORA"}})", OwnerEmail); }

    /// The server keeps the latest mail to each account in the outbox of its data folder.
    std::string LatestMail() const {
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(arena.Data, error)) {
            if (entry.path().filename() == owner.PlayerId + ".txt" &&
                entry.path().parent_path().filename() == "outbox") {
                std::ifstream file(entry.path());
                return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
            }
        }
        return {};
    }

    Arena arena;
    /// The owner's requests so far, each from an address of its own.
    int uses = 0;
    Account owner;
    std::vector<std::string> strangers;
    Tally ownerMet;
    Tally strangersMet;
};

} // namespace

std::unique_ptr<Attacker> RelabelChallengers(const Arena& arena) {
    return std::make_unique<Relabeller>(arena);
}

std::unique_ptr<Attacker> HauntOwner(const Arena& arena) {
    return std::make_unique<Haunting>(arena);
}

} // namespace vellora::load
