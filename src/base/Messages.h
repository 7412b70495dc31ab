#pragma once

#include "base/ByteStream.h"

#include <string>
#include <type_traits>

// Between bytes and any protocol-buffers message.
namespace vellora {

template <typename Message>
Bytes SerializeMessage(const Message& message) {
    Bytes bytes(message.ByteSizeLong());
    if (!bytes.empty()) {
        message.SerializeWithCachedSizesToArray(bytes.data());
    }
    return bytes;
}

/// None when the bytes are malformed.
template <typename Message>
std::optional<Message> TryParseMessage(ByteView bytes) {
    std::optional<Message> message(std::in_place);
    if (!bytes.empty() && !message->ParseFromArray(bytes.data(), StoredLength(bytes))) {
        message.reset();
    }
    return message;
}

/// Throws a FormatError that says "`subject` is malformed".
template <typename Message>
Message ParseMessage(ByteView bytes, std::string_view subject) {
    std::optional<Message> message = TryParseMessage<Message>(bytes);
    if (!message) {
        throw FormatError(std::string(subject) + " is malformed");
    }
    return std::move(*message);
}

// Our files leave out a field that holds its default, which a plain setter would not.

template <typename Message, typename Value>
void SetUnlessZero(Message& message, void (Message::*set)(Value), std::type_identity_t<Value> value) {
    if (value != Value{}) {
        (message.*set)(value);
    }
}

template <typename Message>
void SetUnlessEmpty(Message& message, std::string* (Message::*field)(), std::string_view value) {
    if (!value.empty()) {
        *(message.*field)() = value;
    }
}

} // namespace vellora
