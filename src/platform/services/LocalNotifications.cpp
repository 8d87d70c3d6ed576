/*
 * Holds the shared pointer to the active service; Active lends it as a raw pointer, null when none
 * is set, which a later Activate or reset can leave dangling.
 */
#include "platform/services/LocalNotifications.h"

#include <utility>

#include "platform/core/Globals.h"

namespace grue {
namespace {

std::shared_ptr<LocalNotifications>& ActiveService() {
    static std::shared_ptr<LocalNotifications> service;
    return service;
}

const GlobalReset reset([] { ActiveService().reset(); });

}  // namespace

void LocalNotifications::Activate(std::shared_ptr<LocalNotifications> service) {
    ActiveService() = std::move(service);
}

LocalNotifications* LocalNotifications::Active() {
    return ActiveService().get();
}

}  // namespace grue
