#include "framework/util/Labels.h"

#include "engine/localization/Localization.h"

namespace vellora::Misc {
namespace {

engine::Culture CultureOf(const LabelRef& label) {
    const auto* localization = label ? label->TryUse<engine::Localization>() : nullptr;
    return localization ? localization->CurrentCulture() : engine::Culture();
}

} // namespace

void SafeSetText(const LabelRef& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

void SetTextAndUpdateWidth(const LabelRef& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
        label->SetWidth(label->PreferredWidth());
    }
}

void SetTimeText(const LabelRef& label, engine::TimeSpan time, TimeFormat format) {
    SafeSetText(label, TimeString(time, format));
}

void SetTimeText(std::span<const LabelRef> labels, engine::TimeSpan time, TimeFormat format) {
    for (const LabelRef& label : labels) {
        SetTimeText(label, time, format);
    }
}

void SetHoursText(const LabelRef& label, engine::TimeSpan time) {
    SetTimeText(label, time, TimeFormat::HH);
}

void SetTimeOfDayText(const LabelRef& label, engine::TimeSpan time) {
    SetTimeText(label, time, TimeFormat::TimeOfDay);
}

void SetDistanceText(const LabelRef& label, float distanceM) {
    SafeSetText(label, DistanceString(distanceM));
}

void SetVelocityText(const LabelRef& label, float velocityKmH) {
    SafeSetText(label, VelocityString(velocityKmH, CultureOf(label)));
}

void SetAngleText(const LabelRef& label, float angleDegrees) {
    SafeSetText(label, AngleString(angleDegrees, CultureOf(label)));
}

void SetDecimalText(const LabelRef& label, float number) {
    SafeSetText(label, CultureOf(label).FormatFixed(number, 2));
}

void SetNumberText(const LabelRef& label, float number, bool isTextMuted) {
    SafeSetText(label, isTextMuted ? "" : CultureOf(label).FormatFixed(number, 0));
}

void SetBaselineText(const LabelRef& label, float number, bool isTextMuted) {
    SafeSetText(label, isTextMuted ? "" : (number > 0 ? "+" : "") + CultureOf(label).FormatFixed(number, 0));
}

} // namespace vellora::Misc
