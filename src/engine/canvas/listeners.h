// Callbacks of a widget event, called in the order they were added. A
// listener may add or remove listeners while it runs; the call in progress
// goes on over the list as it was.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class Listeners {
public:
    using Call = std::function<void(Args...)>;

    int Add(Call call) {
        m_Calls.push_back({m_Next, std::move(call)});
        return m_Next++;
    }
    void Remove(int id) {
        std::erase_if(m_Calls, [id](const auto& entry) { return entry.first == id; });
    }
    void Clear() { m_Calls.clear(); }
    size_t Count() const { return m_Calls.size(); }

    void Invoke(Args... args) const {
        const auto calls = m_Calls;
        for (const auto& [id, call] : calls) call(args...);
    }

private:
    std::vector<std::pair<int, Call>> m_Calls;
    int m_Next = 1;
};

}  // namespace engine
