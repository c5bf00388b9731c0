/*
 * Collects touch, key and text events as they arrive and turns them, once a frame, into the state
 * the game reads. The feeding calls append to one shared pending list; BeginFrame walks it in
 * order, applies what fits this frame and carries the rest over, and the readers return what it
 * left behind. An event fed after BeginFrame therefore shows at the next one. The carrying over
 * keeps a quick tap visible: its down and up fall in different frames.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <set>
#include <vector>

namespace engine::input {
namespace {

enum class Kind : uint8_t { Down, Move, Up, Cancel, KeyDown, KeyUp, Text };

struct Event {
    Kind kind;
    int finger = 0;
    Vec2 position{0};
    std::string text;  // key name or typed text
};

// Lists are vectors kept from frame to frame, so that a frame of touches
// allocates nothing once they have grown (an empty deque allocates).
struct State {
    std::vector<Event> pending;
    std::vector<Event> waiting;  // BeginFrame's scratch: events held for the next frame
    std::vector<Touch> touches;
    // held lasts from frame to frame, while BeginFrame empties down and up. std::less<> lets the
    // readers look up a string_view without building a string.
    std::set<std::string, std::less<>> held, down, up;
    std::string typed;
};

State& Current() {
    static State state;
    return state;
}

bool IsKey(Kind kind) { return kind == Kind::KeyDown || kind == Kind::KeyUp; }

Touch* FindTouch(std::vector<Touch>& touches, int finger) {
    for (Touch& touch : touches) {
        if (touch.fingerId == finger) return &touch;
    }
    return nullptr;
}

// Applies a touch event; false when it must wait for the next frame, because
// the finger already began or ended in this one.
bool ApplyTouch(State& state, const Event& event, std::set<int>& changed) {
    Touch* touch = FindTouch(state.touches, event.finger);
    bool changedThisFrame = changed.count(event.finger) != 0;
    switch (event.kind) {
        case Kind::Down:
            // An ended touch stays listed for the rest of its frame, so a new down of that finger
            // waits until the next BeginFrame has removed it.
            if (changedThisFrame) return false;
            // A down for a finger already listed counts as a move, so a finger never has two
            // entries.
            if (touch) return ApplyTouch(state, Event{Kind::Move, event.finger, event.position, {}}, changed);
            state.touches.push_back(Touch{event.finger, event.position, Vec2(0), TouchPhase::Began});
            changed.insert(event.finger);
            return true;
        case Kind::Move:
            if (!touch) return true;  // a stray move: nothing to follow
            // A new touch keeps the place where it began for its first frame: with a down at x 10
            // and a move to x 14 fed together, Began shows 10 and the next frame shows Moved with
            // a delta of 4.
            if (changedThisFrame) return false;
            if (event.position == touch->position) return true;
            // Moves are not entered in changed, so several add up in one frame: 10 to 14 to 20
            // gives a delta of 10, and an up can still end the touch in that same frame.
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            touch->phase = TouchPhase::Moved;
            return true;
        case Kind::Up:
        case Kind::Cancel:
            if (!touch) return true;
            if (changedThisFrame) return false;
            // A cancel carries only the zero position from TouchCancel, so the touch stays where
            // it last was.
            if (event.kind == Kind::Up) {
                touch->deltaPosition += event.position - touch->position;
                touch->position = event.position;
            }
            touch->phase = event.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            changed.insert(event.finger);
            return true;
        default:
            return true;
    }
}

// The same rule for keys: a key that went down this frame goes up next frame.
bool ApplyKey(State& state, const Event& event, std::set<std::string, std::less<>>& changed) {
    // A key repeat waits here too when the first down came this frame; the next frame drops it, as
    // the key is then held.
    if (changed.count(event.text)) return false;
    if (event.kind == Kind::KeyDown) {
        if (state.held.count(event.text)) return true;  // key repeat
        state.held.insert(event.text);
        state.down.insert(event.text);
    } else {
        if (!state.held.count(event.text)) return true;
        state.held.erase(event.text);
        state.up.insert(event.text);
    }
    changed.insert(event.text);
    return true;
}

// The feeding calls store key names through this, but the readers compare theirs as given, so
// GetKey("Escape") finds nothing.
std::string Lower(std::string_view name) {
    std::string out(name);
    for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return out;
}

void Push(Event event) { Current().pending.push_back(std::move(event)); }

}  // namespace

std::span<const Touch> Touches() { return Current().touches; }
int TouchCount() { return static_cast<int>(Current().touches.size()); }
// at throws std::out_of_range for a bad index; a negative one becomes a huge size_t and throws
// too.
const Touch& GetTouch(int index) { return Current().touches.at(static_cast<size_t>(index)); }

bool GetKey(std::string_view name) { return Current().held.count(name) != 0; }
bool GetKeyDown(std::string_view name) { return Current().down.count(name) != 0; }
bool GetKeyUp(std::string_view name) { return Current().up.count(name) != 0; }
bool BackPressed() { return GetKeyDown("escape"); }
const std::string& TextTyped() { return Current().typed; }

void TouchDown(int fingerId, Vec2 pixels) { Push({Kind::Down, fingerId, pixels, {}}); }
void TouchMove(int fingerId, Vec2 pixels) { Push({Kind::Move, fingerId, pixels, {}}); }
void TouchUp(int fingerId, Vec2 pixels) { Push({Kind::Up, fingerId, pixels, {}}); }
void TouchCancel(int fingerId) { Push({Kind::Cancel, fingerId, Vec2(0), {}}); }
void KeyDown(std::string_view name) { Push({Kind::KeyDown, 0, Vec2(0), Lower(name)}); }
void KeyUp(std::string_view name) { Push({Kind::KeyUp, 0, Vec2(0), Lower(name)}); }
void TypeText(std::string_view utf8) { Push({Kind::Text, 0, Vec2(0), std::string(utf8)}); }

void ReleaseAll() {
    State& state = Current();
    // These calls only queue events, so the lists looped over here stay unchanged until
    // BeginFrame.
    for (const Touch& touch : state.touches) TouchCancel(touch.fingerId);
    for (const std::string& key : state.held) KeyUp(key);
}

void BeginFrame() {
    State& state = Current();
    // Finished touches have been shown for one frame. They leave before the events are applied, so
    // that a waiting down of the same finger begins a new touch.
    std::erase_if(state.touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vec2(0);
    }
    state.down.clear();
    state.up.clear();
    state.typed.clear();

    // Events in order; once one of a finger or key must wait, so do all its
    // later ones, so that their order holds.
    std::set<int> touchChanged, touchWaiting;
    std::set<std::string, std::less<>> keyChanged, keyWaiting;
    state.waiting.clear();
    for (Event& event : state.pending) {
        bool applied = true;
        if (event.kind == Kind::Text) {
            // Text is never held back, even when a key event fed beside it must wait.
            state.typed += event.text;
        } else if (IsKey(event.kind)) {
            applied = !keyWaiting.count(event.text) && ApplyKey(state, event, keyChanged);
            if (!applied) keyWaiting.insert(event.text);
        } else {
            applied = !touchWaiting.count(event.finger) && ApplyTouch(state, event, touchChanged);
            if (!applied) touchWaiting.insert(event.finger);
        }
        if (!applied) state.waiting.push_back(std::move(event));
    }
    // Held events become the head of the pending list, and events fed later line up behind them.
    // Down, up, down, up fed at once thus takes four frames: Began, Ended, Began, Ended.
    std::swap(state.pending, state.waiting);
    state.waiting.clear();
}

// Unlike ReleaseAll, this acts at once and leaves no Canceled touch or key up for the game to see.
void Reset() {
    State& state = Current();
    state.pending.clear();
    state.waiting.clear();
    state.touches.clear();
    state.held.clear();
    state.down.clear();
    state.up.clear();
    state.typed.clear();
}

}  // namespace engine::input
