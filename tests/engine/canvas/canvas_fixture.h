// A world with a canvas on a screen of chosen size, and helpers that build
// interface elements in code and drive frames with touches.
#pragma once

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/platform/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine::testing {

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        input::Reset();
        System().SetScreenSize({540, 960});  // half the reference: 0.5 screen pixels per reference pixel
        m_Root = &CreateObject("Canvas");
        m_Root->AddComponent<RectTransform>();
        m_Root->AddComponent<Canvas>();
    }
    void TearDown() override { input::Reset(); }

    CanvasSystem& System() { return CanvasSystem::Of(m_World); }

    RectTransform& Element(const char* name, Object* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position,
                           Vec2 size) {
        Object& object = CreateObject(name, parent ? &parent->GetTransform() : &m_Root->GetTransform());
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetPivot(pivot);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return rect;
    }
    RectTransform& Centred(const char* name, Object* parent, Vec2 position, Vec2 size) {
        return Element(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    }

    void Frame() {
        input::BeginFrame();
        m_World.Frame(1.0f / 60);
    }
    void Tap(Vec2 at) {
        input::TouchDown(0, at);
        Frame();
        input::TouchUp(0, at);
        Frame();
        Frame();
    }
    // Down, moves in steps to `to`, then up, a frame each.
    void Drag(Vec2 from, Vec2 to, int steps = 6) {
        input::TouchDown(0, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            input::TouchMove(0, from + (to - from) * (float(i) / float(steps)));
            Frame();
        }
        input::TouchUp(0, to);
        Frame();
        Frame();
    }
    static Vec2 Middle(const RectTransform& rect) {
        Vec2 corners[4];
        rect.WorldCorners(corners);
        return (corners[0] + corners[2]) * 0.5f;
    }

    World m_World;
    Object* m_Root = nullptr;
};

}  // namespace engine::testing
