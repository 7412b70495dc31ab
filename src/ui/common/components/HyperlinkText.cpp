/*
 * Wraps each complete link of a label in a style tag and opens the address of a link that is
 * clicked. SetStyleForLinks keeps the unmarked source, and Restyle builds the marked text from it,
 * both at once and after a change of language.
 */
#include "ui/common/components/HyperlinkText.h"

#include "engine/localization/Localization.h"
#include "engine/platform/Platform.h"

namespace vellora {
namespace {

std::string WrapLinks(std::string_view text, const std::string& styleName) {
    constexpr std::string_view closing = "/link>";
    std::string result;
    for (std::size_t start = text.find("<link"); start != std::string_view::npos; start = text.find("<link")) {
        const std::size_t close = text.find(closing, start);
        // A link that is never closed stays as it is, along with all the text after it.
        if (close == std::string_view::npos) {
            break;
        }
        const std::size_t end = close + closing.size();
        result.append(text.substr(0, start)).append("<style=\"" + styleName + "\">");
        result.append(text.substr(start, end - start)).append("</style>");
        // Dropping the handled part makes the next search start behind this link, so none is
        // wrapped twice.
        text.remove_prefix(end);
    }
    return result.append(text);
}

} // namespace

void HyperlinkText::OnCreate() {
    if (!textField) {
        textField = Object().Get<engine::Label>();
    }
}

void HyperlinkText::OnStart() {
    if (autoSetOnStart) {
        SetStyleForLinks();
    }
}

void HyperlinkText::SetStyleForLinks() {
    if (!textField) {
        return;
    }
    // Text that Restyle set itself is not taken as a new source, or a second call would nest the
    // style tags.
    if (textField->Text() != styled) {
        unstyled = textField->Source();
    }
    Restyle();
    languageChange = Use<engine::Localization>().SelectedLocaleChanged().Subscribe([this](const auto&) {
        // A text that was set from elsewhere in the meantime is not overwritten.
        if (textField && textField->Text() == styled) {
            Restyle();
        }
    });
}

void HyperlinkText::Restyle() {
    styled = WrapLinks(Use<engine::Localization>().Get(unstyled), linkStyleName);
    textField->SetMarkup(true).SetText(styled);
}

void HyperlinkText::OnPointerClick(const engine::Pointer& pointer) {
    if (const auto url = textField ? textField->LinkAt(pointer.Position) : std::nullopt) {
        Use<engine::Platform>().OpenUrl(*url);
    }
}

} // namespace vellora
