/*
 * Stores and returns one plain pointer; installing null clears it.
 */
#include "platform/backend/BackendClient.hpp"

namespace platform {

void BackendClient::Install(IBackendClient* client) { current_ = client; }

IBackendClient* BackendClient::Current() { return current_; }

} // namespace platform
