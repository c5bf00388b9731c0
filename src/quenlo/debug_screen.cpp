/*
 * Collects what a debug page wants to show as a flat list of items, in call order, and keeps the
 * registered pages sorted by their order index. The Create methods draw nothing: they append one
 * item with the fields its kind needs and leave the rest at their defaults. RegisterDebugger asks
 * Quenlo::IsDebug, so it has to run after Quenlo::Initialise has stored the options.
 */
#include "quenlo/debug_screen.h"

#include <algorithm>

#include "quenlo/quenlo.h"

namespace quenlo {

void DebugScreen::CreateHeader(std::string headerText) {
    m_Items.push_back({.kind = Kind::Header, .title = std::move(headerText)});
}

void DebugScreen::CreateLabel(std::string text) { m_Items.push_back({.kind = Kind::Label, .title = std::move(text)}); }

// The title stays empty; a set refreshText is what tells this label from a fixed one.
void DebugScreen::CreateLabel(std::function<std::string()> refreshFunc) {
    m_Items.push_back({.kind = Kind::Label, .refreshText = std::move(refreshFunc)});
}

void DebugScreen::CreateSeparator(float height) { m_Items.push_back({.kind = Kind::Separator, .height = height}); }

void DebugScreen::CreateButton(std::string title, std::function<void()> callback) {
    m_Items.push_back({.kind = Kind::Button, .title = std::move(title), .onPress = std::move(callback)});
}

void DebugScreen::CreateButtonWithInputField(std::string title, std::string placeholderText,
                                             std::function<void(const std::string&)> callback,
                                             std::function<std::string()> refreshFunc) {
    // The callback goes to onSubmit, which takes a string, and onPress stays empty.
    m_Items.push_back({.kind = Kind::ButtonWithInput,
                       .title = std::move(title),
                       .placeholder = std::move(placeholderText),
                       .refreshText = std::move(refreshFunc),
                       .onSubmit = std::move(callback)});
}

void DebugScreen::CreateToggle(std::string title, std::function<void(bool)> callback,
                               std::function<bool()> refreshFunc) {
    m_Items.push_back({.kind = Kind::Toggle,
                       .title = std::move(title),
                       .refreshValue = std::move(refreshFunc),
                       .onToggle = std::move(callback)});
}

namespace {
std::vector<std::shared_ptr<CustomDebugger>>& Registry() {
    static std::vector<std::shared_ptr<CustomDebugger>> registry;
    return registry;
}
}  // namespace

void RegisterDebugger(std::shared_ptr<CustomDebugger> debugger) {
    if (!debugger || !Quenlo::IsDebug()) return;
    Registry().push_back(std::move(debugger));
    // Stable, so pages with equal indices keep the order they were registered in: 10, 5, 10
    // becomes 5, the first 10, the second 10.
    std::stable_sort(Registry().begin(), Registry().end(),
                     [](const auto& a, const auto& b) { return a->GetOrderIndex() < b->GetOrderIndex(); });
}

// Returns a copy, whose shared pointers keep the pages alive even if ClearDebuggers runs
// meanwhile.
std::vector<std::shared_ptr<CustomDebugger>> Debuggers() { return Registry(); }

void ClearDebuggers() { Registry().clear(); }

}  // namespace quenlo
