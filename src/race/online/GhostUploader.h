#pragma once

namespace vellora::GhostUploader {

/// Starts the upload of the library's newest ghost, which makes its share link work. Without one it does nothing.
void UploadLatestGhost();

} // namespace vellora::GhostUploader
