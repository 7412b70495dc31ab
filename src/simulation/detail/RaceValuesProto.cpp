/*
 * Copies race times, race results and ski settings between plain structs and their protobuf
 * messages, field by field.
 */
#include "simulation/detail/RaceValuesProto.h"

namespace vellora {

Racetime FromProto(const proto::Racetime& message) {
    return {message.total_milliseconds()};
}

RaceResult FromProto(const proto::RaceResult& message) {
    return {FromProto(message.time()), message.missed_flag_count()};
}

SkiSettings FromProto(const proto::SkiSettings& message) {
    // The values are matched by position, so this order must follow the order of the members in
    // SkiSettings.
    return {message.carve(), message.grip(), message.speed(), message.name()};
}

void ToProto(Racetime time, proto::Racetime& message) {
    if (time != Racetime::Zero) {
        message.set_total_milliseconds(time.TotalMilliseconds);
    }
}

void ToProto(const RaceResult& result, proto::RaceResult& message) {
    // Calling mutable_time() creates the nested message even for a time of zero, which is then
    // present but empty.
    ToProto(result.Time, *message.mutable_time());
    if (result.MissedFlagCount != 0) {
        message.set_missed_flag_count(result.MissedFlagCount);
    }
}

void ToProto(const SkiSettings& settings, proto::SkiSettings& message) {
    if (settings.Carve != 0) {
        message.set_carve(settings.Carve);
    }
    if (settings.Grip != 0) {
        message.set_grip(settings.Grip);
    }
    if (settings.Speed != 0) {
        message.set_speed(settings.Speed);
    }
    if (!settings.Name.empty()) {
        message.set_name(settings.Name);
    }
}

} // namespace vellora
