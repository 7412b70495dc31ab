#pragma once

#include "engine/widgets/controls/Toggle.h"
#include "ui/common/kit/Parent.h"

namespace vellora {

/// A bar of tabs above pages, of which one is active.
class TabView : public engine::Component {
public:
    TabView(engine::Widget& tabBar, engine::Widget& pageStack) : bar(tabBar), stack(pageStack) {}

    /// Gives the new page, a column. `name` is the tab's. The first page is shown at first.
    engine::Widget& AddPage(std::string name, LocalizedString text, std::string icon = {});

private:
    engine::Ref<engine::Widget> bar;
    engine::Ref<engine::Widget> stack;
    int pageCount = 0;
};

/// Takes the spare room of its parent.
TabView& Tabs(Parent parent);

} // namespace vellora
