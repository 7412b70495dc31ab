#include "services/backend/rest/ServerProof.h"

#include "framework/util/Sha256.h"

#include <cstdlib>

namespace vellora {

std::string ServerProof(std::string_view secret, std::string_view challenge) {
    // The secret's length first, so that no other pair of texts gives the same input.
    return Sha256(std::to_string(secret.size()) + ":" + std::string(secret) + std::string(challenge));
}

std::string ServerSecretOfEnvironment() {
    const char* value = std::getenv(ServerSecretVariable);
    return value ? value : "";
}

std::string TakeServerSecret() {
    std::string secret = ServerSecretOfEnvironment();
    unsetenv(ServerSecretVariable);
    return secret;
}

} // namespace vellora
