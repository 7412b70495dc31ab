#include "app/setup/Setup.h"

namespace vellora {

void SetUpScreens(Composition&) {}

} // namespace vellora
