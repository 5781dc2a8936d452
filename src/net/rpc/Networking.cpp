/*
 * Turns a host and port into an open socket by walking the addresses that the system lookup gives
 * and keeping the first that works. `connect` and `bind` share the helpers for the lookup, the
 * opening and the reporting of the address. Both close a descriptor that fails before they try the
 * next entry, and the one they return is the caller's to close.
 */
#include "net/rpc/Networking.h"

#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace networking {
namespace {

// The header writes these numbers out without the system header, so a platform where they differ
// stops compiling here.
static_assert(kTcp == IPPROTO_TCP && kUdp == IPPROTO_UDP);

// A `unique_ptr` calls its deleter only for a non-null list, so a failed lookup frees nothing.
struct FreeAddresses {
    void operator()(addrinfo* list) const { freeaddrinfo(list); }
};
using AddressList = std::unique_ptr<addrinfo, FreeAddresses>;

AddressList Resolve(int protocol, const char* host, std::uint16_t port, int flags) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Naming one socket type keeps the lookup from listing the same address once for each type.
    hints.ai_socktype = protocol == kUdp ? SOCK_DGRAM : SOCK_STREAM;
    hints.ai_flags = flags;
    addrinfo* list = nullptr;
    if (getaddrinfo(host, std::to_string(port).c_str(), &hints, &list) != 0) return nullptr;
    return AddressList(list);
}

int OpenSocket(const addrinfo& entry) {
    return ::socket(entry.ai_family, entry.ai_socktype | SOCK_CLOEXEC, entry.ai_protocol);
}

void Store(const sockaddr* address, socklen_t size, sockaddr_storage* storage, socklen_t* length) {
    // The copy is capped at the size of the storage; `length` gets the uncapped size.
    if (storage) std::memcpy(storage, address, std::min<std::size_t>(size, sizeof(sockaddr_storage)));
    if (length) *length = size;
}

} // namespace

bool init() { return true; }

void cleanup() {}

int connect(int protocol, const std::string& address, std::uint16_t port, sockaddr_storage* peer, socklen_t* length) {
    if (port == 0 || address.empty()) return -1;
    const AddressList list = Resolve(protocol, address.c_str(), port, 0);
    for (const addrinfo* entry = list.get(); entry; entry = entry->ai_next) {
        const int descriptor = OpenSocket(*entry);
        if (descriptor == -1) continue;
        // For UDP the first address whose socket opens is taken, without any test that the peer
        // can be reached.
        if (protocol != kUdp && ::connect(descriptor, entry->ai_addr, entry->ai_addrlen) != 0) {
            ::close(descriptor);
            continue;
        }
        Store(entry->ai_addr, entry->ai_addrlen, peer, length);
        return descriptor;
    }
    return -1;
}

int bind(int protocol, const std::string& address, std::uint16_t port, sockaddr_storage* local, socklen_t* length) {
    // A null host together with `AI_PASSIVE` yields the wildcard address; with a host given, the
    // flag changes nothing.
    const AddressList list = Resolve(protocol, address.empty() ? nullptr : address.c_str(), port, AI_PASSIVE);
    for (const addrinfo* entry = list.get(); entry; entry = entry->ai_next) {
        const int descriptor = OpenSocket(*entry);
        if (descriptor == -1) continue;
        const int on = 1;
        // Has to be set before the bind below, which is where the system checks whether the
        // address is in use.
        setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (::bind(descriptor, entry->ai_addr, entry->ai_addrlen) != 0) {
            ::close(descriptor);
            continue;
        }
        // Asked of the socket, so that a free port chosen by the system is the one reported.
        sockaddr_storage bound{};
        // Goes in as the room available and comes back as the address's real size.
        socklen_t size = sizeof bound;
        getsockname(descriptor, reinterpret_cast<sockaddr*>(&bound), &size);
        Store(reinterpret_cast<const sockaddr*>(&bound), size, local, length);
        return descriptor;
    }
    return -1;
}

} // namespace networking
