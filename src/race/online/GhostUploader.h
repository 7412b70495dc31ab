#pragma once

#include "engine/tasks/Future.h"

namespace vellora::GhostUploader {

/// Starts the upload of the library's newest ghost, which makes its share link work. Gives whether the server has
/// taken it: false at once without such a ghost.
engine::Future<bool> UploadLatestGhost();

} // namespace vellora::GhostUploader
