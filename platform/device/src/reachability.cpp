/*
 * Walks the host's network interfaces and answers LAN at the first IPv4 or IPv6 one that is up,
 * running and not loopback, otherwise NotReachable.
 */
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "tolvi/device/device.h"

namespace tolvi::device {

Reachability checkReachability() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return Reachability::NotReachable;
  Reachability result = Reachability::NotReachable;
  for (const ifaddrs* i = list; i != nullptr; i = i->ifa_next) {
    // An interface without an address has a null ifa_addr.
    if (i->ifa_addr == nullptr) continue;
    const int family = i->ifa_addr->sa_family;
    const unsigned flags = i->ifa_flags;
    if ((family == AF_INET || family == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
        !(flags & IFF_LOOPBACK)) {
      result = Reachability::LAN;
      // Leaves the loop rather than returning, so the list is still freed.
      break;
    }
  }
  ::freeifaddrs(list);
  return result;
}

}  // namespace tolvi::device
