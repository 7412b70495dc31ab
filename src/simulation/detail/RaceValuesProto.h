#pragma once

#include "simulation/RaceResult.h"
#include "simulation/RaceValues.pb.h"
#include "simulation/SkiSettings.h"

namespace vellora {

Racetime FromProto(const proto::Racetime& message);
RaceResult FromProto(const proto::RaceResult& message);
SkiSettings FromProto(const proto::SkiSettings& message);

/// These fill an empty message, leaving out what is zero.
void ToProto(Racetime time, proto::Racetime& message);
void ToProto(const RaceResult& result, proto::RaceResult& message);
void ToProto(const SkiSettings& settings, proto::SkiSettings& message);

} // namespace vellora
