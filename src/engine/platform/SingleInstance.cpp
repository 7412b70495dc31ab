/*
 * Claims a data folder by locking it, and carries links from later processes to the first over a
 * local datagram socket. The constructor names the socket after the folder's device and inode, so
 * processes that reach the folder by different paths still agree on the name. Only the first binds
 * that name and can `Receive`; the others send to it with `HandOver`. The lock lives as long as
 * the folder's descriptor, which therefore stays open until the destructor.
 */
#include "engine/platform/SingleInstance.h"

#include "base/Console.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <thread>

namespace vellora::engine {
namespace {

constexpr int HandOverAttempts = 50;
constexpr std::chrono::milliseconds HandOverPause{20};

/// An address in the abstract namespace, which leaves no file behind.
struct ChannelAddress {
    // The zero byte left at the front marks the name as abstract. Both sides pass the size of the
    // whole structure, so the zeros after the name are part of it and must match too.
    explicit ChannelAddress(const std::string& name) { name.copy(Address.sun_path + 1, sizeof Address.sun_path - 1); }

    const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&Address); }

    sockaddr_un Address{.sun_family = AF_UNIX};
};

bool IsFromThisUser(msghdr& message) {
    const cmsghdr* control = CMSG_FIRSTHDR(&message);
    if (control == nullptr || control->cmsg_type != SCM_CREDENTIALS) {
        return false;
    }
    ucred sender{};
    std::memcpy(&sender, CMSG_DATA(control), sizeof sender);
    return sender.uid == getuid();
}

} // namespace

SingleInstance::SingleInstance(const std::filesystem::path& dataFolder) {
    std::filesystem::create_directories(dataFolder);
    // `O_CLOEXEC` keeps a program started from here from inheriting the descriptor and holding the
    // lock after this process has ended.
    folder = open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat identity {};
    if (folder < 0 || fstat(folder, &identity) != 0) {
        throw std::system_error(errno, std::generic_category(), dataFolder);
    }
    // A file system without locks must not keep the program from running.
    isFirst = flock(folder, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;

    channelName = fmt::format("vellora-links-{}-{}", identity.st_dev, identity.st_ino);
    channel = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    // Credentials are switched on before the name exists, since `Receive` drops a datagram that
    // comes without them.
    if (isFirst && (setsockopt(channel, SOL_SOCKET, SO_PASSCRED, &on, sizeof on) != 0 ||
                    bind(channel, ChannelAddress(channelName).Get(), sizeof(sockaddr_un)) != 0)) {
        Console::Warning("Links cannot reach this process: {}", std::strerror(errno));
    }
}

SingleInstance::~SingleInstance() {
    close(channel);
    close(folder);
}

bool SingleInstance::HandOver(const std::string& link) const {
    // The first instance may have its lock but not yet its channel.
    for (int attempt = 0; attempt < HandOverAttempts && link.size() <= MaxLinkLength; ++attempt) {
        // Any failure is tried again, be it a name not bound yet or a full queue: 50 attempts with
        // pauses of 20 ms make up the second.
        if (sendto(channel, link.data(), link.size(), 0, ChannelAddress(channelName).Get(), sizeof(sockaddr_un)) >= 0) {
            return true;
        }
        std::this_thread::sleep_for(HandOverPause);
    }
    return false;
}

std::optional<std::string> SingleInstance::Receive() const {
    char link[MaxLinkLength];
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))];
    iovec payload{link, sizeof link};
    msghdr message{.msg_iov = &payload, .msg_iovlen = 1, .msg_control = control, .msg_controllen = sizeof control};
    const ssize_t length = recvmsg(channel, &message, 0);
    // A link cut to the buffer's size is dropped, not passed on in part. A dropped datagram and an
    // empty queue look the same to the caller.
    if (length < 0 || (message.msg_flags & MSG_TRUNC) != 0 || !IsFromThisUser(message)) {
        return std::nullopt;
    }
    return std::string(link, static_cast<std::size_t>(length));
}

} // namespace vellora::engine
