// What `report` prints (the game's state, pages, balances, armory, events
// and the frame figures since the last report) and how `expect` checks one
// of its keys.
#include "runner.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "app/runtime/inspector.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace playtest {

// The second figure in statm is the resident size in pages, counted here as 4096 bytes each: 25600
// pages give 100 MB. When the file cannot be opened both figures stay 0, and so does the result.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * 4096.0 / (1024.0 * 1024.0);
}

namespace {

// One FNV-1a pass: xor a byte in, then multiply, with the 32-bit overflow as part of the hash. The
// running hash goes in and comes out, so calls can be chained over several pieces of data. A size
// of 0 gives the hash back unchanged.
uint32_t Fnv(uint32_t hash, const void* data, size_t size) {
    auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 16777619u;
    return hash;
}

// The save data and the pose of every live object, in hierarchy order.
std::string Checksum(engine::World& world) {
    // The starting value of 32-bit FNV-1a. Without a save hook the checksum covers the objects
    // alone.
    uint32_t hash = 2166136261u;
    if (auto& save = holdfire::GameInspector().saveBytes) {
        std::string bytes = save();
        hash = Fnv(hash, bytes.data(), bytes.size());
    }
    std::vector<engine::Object*> roots;
    world.AllRoots(roots);
    for (engine::Object* root : roots) {
        root->VisitTree(
            [&](engine::Object& object) {
                engine::Vec3 position = object.GetTransform().Position();
                engine::Quat rotation = object.GetTransform().Rotation();
                hash = Fnv(hash, object.Name().data(), object.Name().size());
                // The raw bytes of the floats go in without rounding, so even a difference in the
                // last bit of a pose changes the checksum. Two runs match only if they moved
                // everything exactly alike.
                hash = Fnv(hash, &position, sizeof(position));
                hash = Fnv(hash, &rotation, sizeof(rotation));
            },
            false);
    }
    char text[16];
    std::snprintf(text, sizeof(text), "%08x", hash);
    return text;
}

double Round1(double value) { return std::round(value * 10.0) / 10.0; }
double Round2(double value) { return std::round(value * 100.0) / 100.0; }

// The armory's items in full, and the three figures a long run checks at a
// glance: the fewest cards of any item, how many items stand above their
// kind's maximum level, and how many are still locked.
void AddArmory(holdfire::Inspector& game, engine::Json& line) {
    // Parsing without exceptions turns bad text into a discarded value. That, or a game without
    // the hook, adds no armory keys at all, so an expect on cards_min then fails for want of the
    // key instead of reading a 0.
    engine::Json armory = engine::Json::parse(game.armory ? game.armory() : std::string("{}"), nullptr, false);
    if (armory.is_discarded() || !armory.contains("items")) return;
    int cardsMin = 0, overMax = 0, locked = 0;
    bool first = true;
    for (const engine::Json& item : armory["items"]) {
        const int cards = item["cards"].get<int>();
        // The first item sets the minimum, since starting from 0 would hide every real count. An
        // empty list reports 0.
        cardsMin = first ? cards : std::min(cardsMin, cards);
        first = false;
        // A negative level counts too, so levels_out_of_range is 0 only while each level lies
        // between 0 and its maximum.
        if (item["level"].get<int>() > item["max"].get<int>() || item["level"].get<int>() < 0) overMax++;
        if (!item["unlocked"].get<bool>()) locked++;
    }
    line["items"] = armory["items"];
    line["equipped"] = armory["equipped"];
    line["cards_min"] = cardsMin;
    line["levels_out_of_range"] = overMax;
    line["items_locked"] = locked;
}

}  // namespace

// Builds the report as one line of JSON from the inspector's hooks and the figures that Step
// gathers. A missing hook gives a stand-by value (an empty state, mission 0, hp -1) or leaves its
// key out. Calling it has an effect: the frame figures start again from nothing, also when the
// caller is Expect.
std::string Runner::ReportLine() {
    holdfire::Inspector& game = holdfire::GameInspector();
    engine::Json line;
    line["event"] = "report";
    line["state"] = game.state ? game.state() : "";
    line["mission"] = game.mission ? game.mission() : 0;
    line["pages"] = game.pages ? game.pages() : std::vector<std::string>{};
    std::vector<std::string> buttons;
    if (game.buttons)
        for (const auto& button : game.buttons()) buttons.push_back(button.name);
    line["buttons"] = buttons;
    for (const char* currency : {"cash", "gold", "scrap"}) line[currency] = game.balance ? game.balance(currency) : 0;
    AddArmory(game, line);
    if (game.events) {
        engine::Json events = engine::Json::parse(game.events(), nullptr, false);
        if (!events.is_discarded())
            for (const char* part : {"league", "race"})
                if (events.contains(part)) line[part] = events[part];
    }
    // The allies (crew kinds, the drone) that have killed in the missions ended so far.
    std::vector<std::string> allies;
    for (const auto& [ally, kills] : m_AllyKills)
        if (kills > 0) allies.push_back(ally);
    line["allies_killed"] = allies;
    line["in_play"] = game.inPlay ? game.inPlay() : std::vector<std::string>{};
    line["hp"] = game.playerHp ? game.playerHp() : -1;
    if (game.player) {
        engine::Json player = engine::Json::parse(game.player(), nullptr, false);
        if (!player.is_discarded()) line["player"] = player;
    }
    // Before a first mission has ended there is no last_mission key, so a script has to finish one
    // before it expects anything inside it.
    if (game.lastMission && game.missionsEnded && game.missionsEnded() > 0) {
        engine::Json last = engine::Json::parse(game.lastMission(), nullptr, false);
        if (!last.is_discarded()) line["last_mission"] = last;
    }
    line["errors"] = engine::log::ErrorCount();
    line["objects"] = m_Runtime.World().ObjectCount();
    if (const engine::Camera* camera = engine::Camera::Main()) {
        const engine::Transform& pose = camera->GetTransform();
        engine::Vec3 at = pose.Position(), euler = pose.EulerAngles();
        line["camera"] = {Round1(at.x), Round1(at.y), Round1(at.z), Round1(euler.x), Round1(euler.y), Round1(euler.z)};
    }
    line["rss_mb"] = int(std::lround(ResidentMegabytes()));
    line["checksum"] = Checksum(m_Runtime.World());
    line["frames"] = m_Frames;
    line["sim_ms"] = {
        {"mean", Round2(m_SimMs.Mean())}, {"p99", Round2(m_SimMs.Percentile(0.99))}, {"max", Round2(m_SimMs.Max())}};
    // Draw figures exist only when Step draws each frame; otherwise these keys are left out. The
    // two maxima are plain numbers, so they are put back to 0 here by hand.
    if (m_DrawMs.Count() > 0) {
        line["draw_ms"] = {{"mean", Round1(m_DrawMs.Mean())}, {"p99", Round1(m_DrawMs.Percentile(0.99))}};
        line["draw_calls_max"] = m_DrawCallsMax;
        line["triangles_max"] = m_TrianglesMax;
        m_DrawCallsMax = 0;
        m_TrianglesMax = 0;
    }
    line["allocations_median"] = uint64_t(std::llround(m_Allocations.Percentile(0.5)));
    if (m_FirstPageMs >= 0) line["first_page_ms"] = int(std::lround(m_FirstPageMs));
    // From here a new measuring span begins. A script that wants the frame figures of a long
    // stretch must not put an expect in the middle of it.
    m_SimMs.Clear();
    m_DrawMs.Clear();
    m_Allocations.Clear();
    m_Frames = 0;
    return line.dump();
}

// Makes a fresh report, walks down to the key and compares texts, or for "+N" and "-N" compares
// the change of an integer since it was last looked at.
bool Runner::Expect(const Command& command) {
    if (command.args.size() < 2) return Fail(command, "expected: expect KEY VALUE");
    engine::Json report = engine::Json::parse(ReportLine());
    const std::string& key = command.args[0];
    // Taken from the raw text after the key and one space, not from the split arguments, so a
    // value with spaces in it stays whole.
    std::string wanted = command.text.substr(command.text.find(key) + key.size() + 1);
    // A dotted key reaches inside an object: last_mission.zone.
    const engine::Json* value = &report;
    // For last_mission.zone the first turn finds the dot at 12, takes "last_mission" and goes on
    // from 13. The second finds no dot, takes "zone" up to the size, 17, and sets from to 18,
    // which ends the loop.
    for (size_t from = 0; from <= key.size();) {
        size_t dot = std::min(key.find('.', from), key.size());
        const std::string part = key.substr(from, dot - from);
        if (!value->is_object() || !value->contains(part)) return Fail(command, "the report has no key " + key);
        value = &(*value)[part];
        from = dot + 1;
    }
    // Strings are compared without their quotes. Other values are compared as JSON text, such as
    // true or 12.5.
    std::string actual = value->is_string() ? value->get<std::string>() : value->dump();
    // "+N" or "-N" asks for a change since the last expect of the same key,
    // so that a scenario states what a step pays rather than a running total.
    const bool relative = wanted.size() > 1 && (wanted[0] == '+' || wanted[0] == '-') &&
                          wanted.find_first_not_of("0123456789", 1) == std::string::npos;
    if (value->is_number_integer()) {
        const int64_t now = value->get<int64_t>();
        const auto last = m_LastExpected.find(key);
        const bool seen = last != m_LastExpected.end();
        const int64_t before = seen ? last->second : 0;
        // Stored by absolute checks too, and before the result is known, so each look at an
        // integer is the base for the next. After "expect cash 100", a balance of 150 meets
        // "expect cash +50".
        m_LastExpected[key] = now;
        if (relative) {
            if (!seen) return Fail(command, "no earlier expect of " + key + " to count a change from");
            const int64_t change = now - before;
            if (change != std::stoll(wanted)) {
                return Fail(command, key + " changed by " + (change < 0 ? "" : "+") + std::to_string(change) + " to " +
                                         actual + ", not by " + wanted);
            }
            return true;
        }
    }
    // Reached by absolute checks, and by values that are not integers, for which a wanted "+5" is
    // plain text.
    if (actual != wanted) return Fail(command, key + " is " + actual + ", not " + wanted);
    return true;
}

}  // namespace playtest
