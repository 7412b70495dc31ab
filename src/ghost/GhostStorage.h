#pragma once

#include "base/CompressionCodec.h"
#include "ghost/GhostDataInfo.h"
#include "ghost/GhostDataPair.h"

/// The ghost file; see docs/formats.md. Nothing here keeps state, so any thread may call it.
namespace vellora::GhostStorage {

/// Appends the file's bytes. It doesn't store the ski settings' name, and only the sign of the digital steering.
void WriteToStream(Bytes& stream, const GhostDataPair& ghost,
                   const CompressionCodec& codec = CompressionCodec::Default());

/// None for bytes that are no ghost of a known version. It never looks at the inputs, and never throws for bad bytes.
std::optional<GhostDataInfo> ReadInfoFromStream(ByteView stream);

/// The bytes begin as a ghost does, in either byte order, but of a version that this build does not know: a newer
/// build's, which is no damage.
bool IsOfAnotherVersion(ByteView stream);

/// None for bytes that are no ghost of a known version, and for a ghost that the filters reject (see
/// GhostDataInfo::IsCompatible). Throws FormatError for a ghost whose inputs are cut off, damaged or missing.
std::optional<GhostDataPair> ReadFromStream(ByteView stream, const SimulationConfig* config = nullptr,
                                            const std::vector<TrackVersionBundle>* trackVersions = nullptr);

/// As ReadFromStream without filters, but none also for bytes after the last message, in the file or in its packed
/// inputs. The game's own writer leaves none, and a ghost kept for others carries nothing but the ghost.
std::optional<GhostDataPair> ReadExactly(ByteView file);

} // namespace vellora::GhostStorage
