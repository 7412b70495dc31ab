/*
 * Declares the conversions between the profile's three stored records and their protobuf messages;
 * each FromProto has a ToProto for the way back, and both return new values.
 */
#pragma once

#include "progression/profile/PlayerProfile.h"
#include "progression/profile/PlayerProfile.pb.h"

namespace vellora {

PlayerProfile FromProto(const proto::PlayerProfile& message);
PlayerChallengers FromProto(const proto::PlayerChallengers& message);
PlayerMetaData FromProto(const proto::PlayerMetaData& message);

proto::PlayerProfile ToProto(const PlayerProfile& profile);
proto::PlayerChallengers ToProto(const PlayerChallengers& challengers);
proto::PlayerMetaData ToProto(const PlayerMetaData& metaData);

} // namespace vellora
