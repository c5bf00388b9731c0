// The debug screen's builder. A game page derives from CustomDebugger and
// fills a DebugScreen with headers, labels, buttons, inputs and toggles; the
// screen that draws them (only with --debug) reads the items back.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quenlo {

class DebugScreen {
public:
    enum class Kind { Header, Label, Separator, Button, ButtonWithInput, Toggle };

    struct Item {
        Kind kind = Kind::Label;
        std::string title;        // header, label, button or toggle text
        std::string placeholder;  // of an input field
        float height = 0;         // of a separator
        std::function<std::string()> refreshText;
        std::function<bool()> refreshValue;
        std::function<void()> onPress;
        std::function<void(const std::string&)> onSubmit;
        std::function<void(bool)> onToggle;
    };

    void CreateHeader(std::string headerText);
    void CreateLabel(std::string text);
    void CreateLabel(std::function<std::string()> refreshFunc);
    void CreateSeparator(float height);
    void CreateButton(std::string title, std::function<void()> callback);
    void CreateButtonWithInputField(std::string title, std::string placeholderText,
                                    std::function<void(const std::string&)> callback,
                                    std::function<std::string()> refreshFunc);
    void CreateToggle(std::string title, std::function<void(bool)> callback, std::function<bool()> refreshFunc);

    const std::vector<Item>& Items() const { return m_Items; }

private:
    std::vector<Item> m_Items;
};

class CustomDebugger {
public:
    virtual ~CustomDebugger() = default;
    virtual std::string GetTitle() const = 0;
    virtual int GetOrderIndex() const = 0;
    virtual void SetupScreen(DebugScreen& screen) = 0;
};

// The pages of the debug screen, in their order; kept only with --debug.
void RegisterDebugger(std::shared_ptr<CustomDebugger> debugger);
std::vector<std::shared_ptr<CustomDebugger>> Debuggers();
void ClearDebuggers();

}  // namespace quenlo
