// A sprite of the skin held by name and fetched on demand. A load finishes
// on a later call (the next pass of delayed calls), never inside the
// request, so that pages treat big pictures the same way whether they are
// ready or not; the handle remembers the last operation and its result.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/content/fields.h"

namespace engine {
class Component;
}

class cSpriteReference {
public:
    enum class eResult { NONE, RUNNING, SUCCEEDED, FAILED };
    struct sOperation {
        eResult result = eResult::RUNNING;
        std::string sprite;
    };

    cSpriteReference() = default;
    explicit cSpriteReference(std::string name) : m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }
    // Holds an operation that has not been released (running or done).
    bool HasOperation() const { return m_Operation != nullptr; }
    bool IsValid() const { return m_Operation && m_Operation->result == eResult::SUCCEEDED; }
    eResult Result() const { return m_Operation ? m_Operation->result : eResult::NONE; }
    static const char* ResultText(eResult result);

    // Starts a load; `done` runs later with the operation's outcome, on
    // `owner`'s delayed calls (and not at all once `owner` is gone).
    void LoadAsync(engine::Component& owner, std::function<void(bool ok)> done);
    void Release();

    // How a name is resolved; the game asks the interface's atlas, tests
    // may put their own in.
    static void SetResolver(std::function<bool(const std::string&)> resolver);

private:
    std::string m_Name;
    std::shared_ptr<sOperation> m_Operation;
};

namespace engine {
// Written in content as the sprite's name; a copy takes the name only.
template <>
struct FieldTypeProvider<cSpriteReference> {
    static const FieldType& Get();
};
}  // namespace engine
