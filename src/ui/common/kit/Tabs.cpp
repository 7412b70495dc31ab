/*
 * Pairs each segment of a bar with a page in a stack, so that a toggle's change shows or hides its
 * page.
 */
#include "ui/common/kit/Tabs.h"

#include "ui/common/kit/Containers.h"
#include "ui/common/kit/Inputs.h"
#include "ui/common/kit/Screens.h"

namespace vellora {

engine::Widget& TabView::AddPage(std::string name, LocalizedString text, std::string icon) {
    // Tests the count before raising it, so the first call alone gets true.
    const bool isFirst = pageCount++ == 0;
    auto& page = Named(name + " Page", Column(*stack)).SetShown(isFirst);
    SlideIn(page, {0.0f, -Theme::Gap});
    // Needs no notification, since the page's visibility is already set.
    auto& tab = Segment(*bar, std::move(name), std::move(text), std::move(icon)).SetOnWithoutNotify(isFirst);
    tab.OnChange([&page](bool on) { page.SetShown(on); });
    return page;
}

TabView& Tabs(Parent parent) {
    auto& column = Named("Tabs", Column(parent, Theme::Wide)).SetGrow();
    auto& bar = Segments(column);
    return column.Object().Add<TabView>(bar, Stack(column, "Pages").SetGrow());
}

} // namespace vellora
