/*
 * Copies loadout ids field by field in templates that need no common base class: a message type
 * only has to offer accessors of these names, and one that lacks any of them fails to compile
 * where the template is used. HotMessage.cpp uses both directions with Hot, which holds the ids
 * directly and not in a nested message.
 */
#pragma once

#include "base/Messages.h"
#include "ghost/PlayerLoadout.h"

// Between a loadout and any message with its nine fields: proto::PlayerLoadout and a ghost's Hot message.
namespace vellora {

template <typename Message>
PlayerLoadout ReadLoadoutFields(const Message& message) {
    return {.HelmetGUID = message.helmet_guid(),
            .GogglesGUID = message.goggles_guid(),
            .SuitGUID = message.suit_guid(),
            .SkisGUID = message.skis_guid(),
            .GlovesGUID = message.gloves_guid(),
            .TauntGUID = message.taunt_guid(),
            .TrailGUID = message.trail_guid(),
            .MedalGUID = message.medal_guid(),
            .IconGUID = message.icon_guid()};
}

template <typename Message>
void WriteLoadoutFields(const PlayerLoadout& loadout, Message& message) {
    // The accessor is passed, not called, so that SetUnlessEmpty decides whether the field is
    // touched.
    SetUnlessEmpty(message, &Message::mutable_helmet_guid, loadout.HelmetGUID);
    SetUnlessEmpty(message, &Message::mutable_goggles_guid, loadout.GogglesGUID);
    SetUnlessEmpty(message, &Message::mutable_suit_guid, loadout.SuitGUID);
    SetUnlessEmpty(message, &Message::mutable_skis_guid, loadout.SkisGUID);
    SetUnlessEmpty(message, &Message::mutable_gloves_guid, loadout.GlovesGUID);
    SetUnlessEmpty(message, &Message::mutable_taunt_guid, loadout.TauntGUID);
    SetUnlessEmpty(message, &Message::mutable_trail_guid, loadout.TrailGUID);
    SetUnlessEmpty(message, &Message::mutable_medal_guid, loadout.MedalGUID);
    SetUnlessEmpty(message, &Message::mutable_icon_guid, loadout.IconGUID);
}

} // namespace vellora
