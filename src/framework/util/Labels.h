#pragma once

#include "engine/widgets/Label.h"
#include "framework/util/Formats.h"

#include <span>

/// Set a label, if there is one, to a value in its display format. Numbers follow the selected language.
namespace vellora::Misc {

using LabelRef = engine::Ref<engine::Label>;

void SafeSetText(const LabelRef& label, std::string text);
/// Fixes the label's width at what the text needs.
void SetTextAndUpdateWidth(const LabelRef& label, std::string text);

void SetTimeText(const LabelRef& label, engine::TimeSpan time, TimeFormat format = TimeFormat::DHHmm);
void SetTimeText(std::span<const LabelRef> labels, engine::TimeSpan time, TimeFormat format = TimeFormat::DHHmm);
void SetHoursText(const LabelRef& label, engine::TimeSpan time);
void SetTimeOfDayText(const LabelRef& label, engine::TimeSpan time);

void SetDistanceText(const LabelRef& label, float distanceM);
void SetVelocityText(const LabelRef& label, float velocityKmH);
void SetAngleText(const LabelRef& label, float angleDegrees);
/// With two decimals.
void SetDecimalText(const LabelRef& label, float number);
/// These two show no decimals, and nothing when muted; a baseline above 0 gets a "+".
void SetNumberText(const LabelRef& label, float number, bool isTextMuted = false);
void SetBaselineText(const LabelRef& label, float number, bool isTextMuted = false);

} // namespace vellora::Misc
