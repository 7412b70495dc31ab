#pragma once

#include "engine/tasks/Task.h"

namespace vellora {

class ServiceRegistry;

/// Ends at the next report of online that finds a player logged in. Discovery's first report comes before the login.
engine::Task<> WhenLoggedIn(ServiceRegistry& services);

} // namespace vellora
