/*
 * Carries fixed-point numbers, vectors and quaternions to and from their protobuf messages. Both
 * directions end in the F64 overloads, which pass the raw integer through, so a round trip loses
 * nothing.
 */
#pragma once

#include "math/DQuaternion.h"
#include "math/DVector2.h"
#include "math/Math.pb.h"

// Between the fixed-point types and their messages. An absent field reads as zero.
namespace vellora {

inline F64 FromProto(const proto::F64& message) {
    return F64::FromRaw(message.raw());
}

inline DVector2 FromProto(const proto::DVector2& message) {
    return {FromProto(message.x()), FromProto(message.y())};
}

inline DVector3 FromProto(const proto::DVector3& message) {
    return {FromProto(message.x()), FromProto(message.y()), FromProto(message.z())};
}

inline DQuaternion FromProto(const proto::DQuaternion& message) {
    // The arguments go X, Y, Z, W and share one type, so a swapped pair would still compile.
    return {FromProto(message.x()), FromProto(message.y()), FromProto(message.z()), FromProto(message.w())};
}

inline void ToProto(F64 value, proto::F64& message) {
    // Clearing first matters for a reused message: zero is written by setting nothing, so an old
    // raw value would otherwise survive.
    message.Clear();
    if (value != 0) {
        message.set_raw(value.Raw);
    }
}

inline void ToProto(DVector2 value, proto::DVector2& message) {
    // `mutable_x` creates the submessage even when the component is zero.
    ToProto(value.X, *message.mutable_x());
    ToProto(value.Y, *message.mutable_y());
}

inline void ToProto(const DVector3& value, proto::DVector3& message) {
    ToProto(value.X, *message.mutable_x());
    ToProto(value.Y, *message.mutable_y());
    ToProto(value.Z, *message.mutable_z());
}

inline void ToProto(const DQuaternion& value, proto::DQuaternion& message) {
    ToProto(value.W, *message.mutable_w());
    ToProto(value.X, *message.mutable_x());
    ToProto(value.Y, *message.mutable_y());
    ToProto(value.Z, *message.mutable_z());
}

} // namespace vellora
