#include "ui/common/kit/Tabs.h"

#include "ui/common/kit/Containers.h"
#include "ui/common/kit/Inputs.h"
#include "ui/common/kit/Screens.h"

namespace vellora {

engine::Widget& TabView::AddPage(std::string name, LocalizedString text, std::string icon) {
    const int index = static_cast<int>(tabs.size());
    auto& page = Named(name + " Page", Column(*stack)).SetShown(index == 0);
    SlideIn(page, {0.0f, -Theme::Gap});
    auto& tab = Segment(*bar, std::move(name), std::move(text), std::move(icon)).SetOnWithoutNotify(index == 0);
    tab.OnChange([this, &page, index](bool on) {
        page.SetShown(on);
        if (on) {
            SelectionChanged.Raise(index);
        }
    });
    tabs.emplace_back(tab);
    return page;
}

void TabView::Select(int index) {
    if (index >= 0 && index < std::ssize(tabs)) {
        tabs[static_cast<std::size_t>(index)]->SetOn(true);
    }
}

TabView& Tabs(Parent parent) {
    auto& column = Named("Tabs", Column(parent, Theme::Wide)).SetGrow();
    auto& bar = Segments(column);
    return column.Object().Add<TabView>(bar, Stack(column, "Pages").SetGrow());
}

} // namespace vellora
