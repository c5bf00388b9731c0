// Automatic placement of children: in a row, in a column, or in a grid of
// cells, with padding, spacing and an alignment of the whole block. Only
// active children take part (and not those whose layout element says to
// ignore layout). A disabled group leaves its children where they are.
// Layout elements give a child the sizes a group or fitter asks for;
// content-size fitters make an element as big as what it holds.
#pragma once

#include "engine/base/math.h"
#include "engine/content/enum_info.h"
#include "engine/scene/component.h"

namespace engine {

template <typename T>
class Fields;
class RectTransform;

ENGINE_ENUM(eTextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
            LowerCenter, LowerRight)

class LayoutElement : public Component {
    ENGINE_COMPONENT(LayoutElement)
public:
    static void Describe(Fields<LayoutElement>& fields);

    bool m_IgnoreLayout = false;
    float m_PreferredWidth = -1;  // below 0: not set
    float m_PreferredHeight = -1;
};

class LayoutGroup : public Component {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    // Places the children; layout calls it top-down.
    virtual void Arrange() = 0;
    // The size this group wants for its children, padding included.
    virtual Vec2 Preferred() const = 0;

    const Vec4& Padding() const { return m_Padding; }  // left, right, top, bottom
    void SetPadding(const Vec4& padding) { m_Padding = padding; }

protected:
    // The children that take part, in sibling order. The list is this
    // group's own and is refilled by the next call: layout runs every frame,
    // so it must not allocate.
    const std::vector<RectTransform*>& Members() const;
    // Puts a child's top-left corner at `topLeft` (from the group's top-left, y down) with `size`.
    void Place(RectTransform& child, Vec2 topLeft, Vec2 size) const;
    // Where a block of `size` starts inside the padded area, per the alignment.
    Vec2 BlockStart(Vec2 size) const;

    mutable std::vector<RectTransform*> m_Members;
    std::vector<Vec2> m_Sizes;
    Vec4 m_Padding{0, 0, 0, 0};  // left, right, top, bottom
    eTextAnchor m_ChildAlignment = eTextAnchor::UpperLeft;
};

// A row (horizontal) or column (vertical) of children.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(Fields<LinearLayoutGroup>& fields);
    void Arrange() override;
    Vec2 Preferred() const override;
    void SetSpacing(float spacing) { m_Spacing = spacing; }
    void SetControlChildSize(bool width, bool height) {
        m_ControlChildWidth = width;
        m_ControlChildHeight = height;
    }

protected:
    virtual int Axis() const = 0;  // 0 a row, 1 a column

    float m_Spacing = 0;
    bool m_ControlChildWidth = false;  // sizes children to their preferred width
    bool m_ControlChildHeight = false;
    bool m_ChildForceExpandWidth = false;  // and stretches them across the free space
    bool m_ChildForceExpandHeight = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
    ENGINE_COMPONENT(HorizontalLayoutGroup)
public:
    static void Describe(Fields<HorizontalLayoutGroup>& fields);

protected:
    int Axis() const override { return 0; }
};

class VerticalLayoutGroup : public LinearLayoutGroup {
    ENGINE_COMPONENT(VerticalLayoutGroup)
public:
    static void Describe(Fields<VerticalLayoutGroup>& fields);

protected:
    int Axis() const override { return 1; }
};

// Cells of one size, filled left to right and then downward; a constraint
// of 0 fits as many columns as the width allows.
class GridLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(GridLayoutGroup)
public:
    static void Describe(Fields<GridLayoutGroup>& fields);
    void Arrange() override;
    Vec2 Preferred() const override;

    int ConstraintCount() const { return m_ConstraintCount; }
    void SetConstraintCount(int columns) { m_ConstraintCount = columns; }

private:
    int Columns(int count) const;

    Vec2 m_CellSize{100, 100};
    Vec2 m_Spacing{0, 0};
    int m_ConstraintCount = 0;  // columns
};

class ContentSizeFitter : public Component {
    ENGINE_COMPONENT(ContentSizeFitter)
public:
    ENGINE_NESTED_ENUM(eFit, Unconstrained, PreferredSize)
    static void Describe(Fields<ContentSizeFitter>& fields);

    // Resizes the element to its preferred size along the fitted axes.
    void Fit();

    eFit m_HorizontalFit = eFit::Unconstrained;
    eFit m_VerticalFit = eFit::Unconstrained;
};

// What an element would like to be: its layout element, else its enabled
// layout group, else its text, else its current size.
Vec2 PreferredSizeOf(RectTransform& rect);

}  // namespace engine
