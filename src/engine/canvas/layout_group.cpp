/*
 * Measures children and places them from the group's padded top-left corner. Measuring runs
 * bottom-up: PreferredSizeOf asks a group for its Preferred size, which may ask the same of its
 * children. Placing is each group's Arrange, which collects the members, settles their sizes,
 * aligns the whole block through BlockStart and writes each child's rectangle through Place. The
 * member list is a buffer reused by each call, so a group must not be measured again while its
 * list is being walked.
 */
#include "engine/canvas/layout_group.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"

namespace engine {

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
    fields.Add("m_IgnoreLayout", &LayoutElement::m_IgnoreLayout);
    fields.Add("m_PreferredWidth", &LayoutElement::m_PreferredWidth);
    fields.Add("m_PreferredHeight", &LayoutElement::m_PreferredHeight);
}

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("m_Padding", &LayoutGroup::m_Padding);
    fields.Add("m_ChildAlignment", &LayoutGroup::m_ChildAlignment);
}

// Refills and returns m_Members, so an earlier reference shows the new contents. Measuring a
// nested group refills that group's own list and leaves this one alone.
const std::vector<RectTransform*>& LayoutGroup::Members() const {
    std::vector<RectTransform*>& out = m_Members;
    out.clear();
    for (Transform* child : GetTransform().Children()) {
        Object& object = child->GetObject();
        if (!object.ActiveSelf() || object.IsBeingDestroyed()) continue;
        const LayoutElement* element = object.GetComponent<LayoutElement>();
        // A disabled layout element loses its say, so its child takes part again.
        if (element && element->Enabled() && element->m_IgnoreLayout) continue;
        if (RectTransform* rect = object.GetComponent<RectTransform>()) out.push_back(rect);
    }
    return out;
}

void LayoutGroup::Place(RectTransform& child, Vec2 topLeft, Vec2 size) const {
    const Vec2 pivot = child.Pivot();
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    // Anchored to the parent's top-left corner, the position is that of the pivot with y up, hence
    // the sign change. A topLeft of (10, 20), a size of (100, 50) and a centred pivot give (60,
    // -45).
    child.SetAnchoredPosition({topLeft.x + size.x * pivot.x, -topLeft.y - size.y * (1 - pivot.y)});
}

Vec2 LayoutGroup::BlockStart(Vec2 size) const {
    const RectTransform* rect = GetComponent<RectTransform>();
    const Vec2 inner = (rect ? rect->Size() : Vec2(0, 0)) - Vec2(m_Padding.x + m_Padding.y, m_Padding.z + m_Padding.w);
    // Relies on the enum running row by row, three to a row: MiddleRight is 5, giving shares of 1
    // and 0.5. A 100 by 50 block in a 300 by 200 area then starts 200 across and 75 down from the
    // padding. A block larger than the area gets a negative offset unless its share is 0.
    const int anchor = int(m_ChildAlignment);
    const Vec2 share(float(anchor % 3) * 0.5f, float(anchor / 3) * 0.5f);  // 0 left/top .. 1 right/bottom
    return Vec2(m_Padding.x, m_Padding.z) + (inner - size) * share;
}

void LinearLayoutGroup::Describe(Fields<LinearLayoutGroup>& fields) {
    fields.Extends<LayoutGroup>();
    fields.Add("m_Spacing", &LinearLayoutGroup::m_Spacing);
    fields.Add("m_ControlChildWidth", &LinearLayoutGroup::m_ControlChildWidth);
    fields.Add("m_ControlChildHeight", &LinearLayoutGroup::m_ControlChildHeight);
    fields.Add("m_ChildForceExpandWidth", &LinearLayoutGroup::m_ChildForceExpandWidth);
    fields.Add("m_ChildForceExpandHeight", &LinearLayoutGroup::m_ChildForceExpandHeight);
}
void HorizontalLayoutGroup::Describe(Fields<HorizontalLayoutGroup>& fields) { fields.Extends<LinearLayoutGroup>(); }
void VerticalLayoutGroup::Describe(Fields<VerticalLayoutGroup>& fields) { fields.Extends<LinearLayoutGroup>(); }

// Adds sizes and gaps along the axis and takes the largest across it: children of 50 by 20 and 70
// by 30 in a row with spacing 10 want 130 by 30, plus padding. Children whose size is not
// controlled count with their current size.
Vec2 LinearLayoutGroup::Preferred() const {
    const auto& members = Members();
    const int axis = Axis(), cross = 1 - axis;
    const bool control[2] = {m_ControlChildWidth, m_ControlChildHeight};
    Vec2 total(0, 0);
    for (RectTransform* child : members) {
        const Vec2 size(control[0] ? PreferredSizeOf(*child).x : child->Size().x,
                        control[1] ? PreferredSizeOf(*child).y : child->Size().y);
        total[axis] += size[axis];
        total[cross] = std::max(total[cross], size[cross]);
    }
    // The size is unsigned, so without the check an empty list would wrap round to a huge number
    // of gaps.
    if (!members.empty()) total[axis] += m_Spacing * float(members.size() - 1);
    return total + Vec2(m_Padding.x + m_Padding.y, m_Padding.z + m_Padding.w);
}

void LinearLayoutGroup::Arrange() {
    const auto& members = Members();
    if (members.empty()) return;
    const int axis = Axis(), cross = 1 - axis;
    const bool control[2] = {m_ControlChildWidth, m_ControlChildHeight};
    const bool expand[2] = {m_ChildForceExpandWidth, m_ChildForceExpandHeight};
    const RectTransform* rect = GetComponent<RectTransform>();
    const Vec2 inner = rect->Size() - Vec2(m_Padding.x + m_Padding.y, m_Padding.z + m_Padding.w);
    // Runs parallel to the member list: entry i is the size for member i, adjusted in steps below
    // before anything is placed.
    std::vector<Vec2>& sizes = m_Sizes;
    sizes.clear();
    float used = m_Spacing * float(members.size() - 1);
    for (RectTransform* child : members) {
        Vec2 size = child->Size();
        for (int i = 0; i < 2; ++i)
            if (control[i]) size[i] = PreferredSizeOf(*child)[i];
        // Across the axis an expanding child takes the whole inner extent, whatever it prefers.
        if (control[cross] && expand[cross]) size[cross] = inner[cross];
        sizes.push_back(size);
        used += size[axis];
    }
    // Free space along the axis is shared out evenly to children that expand.
    if (control[axis] && expand[axis] && used < inner[axis])
        for (Vec2& size : sizes) size[axis] += (inner[axis] - used) / float(sizes.size());
    // Children whose sizes the group controls and that want more room than
    // there is shrink in proportion to their preferred sizes (no minimum
    // size is kept), so that they never run past the group's edges.
    const float wanted = used - m_Spacing * float(members.size() - 1);
    // Spacing is kept and only the children shrink. Three that want 200 each in 300 with spacing
    // 10 have 280 to share, so each gets about 93.3. If the gaps alone exceed the space, room is
    // negative and the sizes become 0.
    const float room = inner[axis] - m_Spacing * float(members.size() - 1);
    if (control[axis] && used > inner[axis] && wanted > 0)
        for (Vec2& size : sizes) size[axis] *= std::max(room, 0.0f) / wanted;
    // Measured again because stretching or shrinking has changed the sizes; alignment needs the
    // final extent.
    Vec2 block(0, 0);
    for (const Vec2& size : sizes) {
        block[axis] += size[axis];
        block[cross] = std::max(block[cross], size[cross]);
    }
    block[axis] += m_Spacing * float(sizes.size() - 1);
    const Vec2 start = BlockStart(block);
    const int anchor = int(m_ChildAlignment);
    // Smaller children are aligned inside the block by the same anchor. In a centred column 100
    // wide, a child 60 wide starts 20 in.
    const float crossShare = cross == 0 ? float(anchor % 3) * 0.5f : float(anchor / 3) * 0.5f;
    float cursor = start[axis];
    for (size_t i = 0; i < members.size(); ++i) {
        Vec2 topLeft;
        topLeft[axis] = cursor;
        topLeft[cross] = start[cross] + (block[cross] - sizes[i][cross]) * crossShare;
        Place(*members[i], topLeft, sizes[i]);
        cursor += sizes[i][axis] + m_Spacing;
    }
}

void GridLayoutGroup::Describe(Fields<GridLayoutGroup>& fields) {
    fields.Extends<LayoutGroup>();
    fields.Add("m_CellSize", &GridLayoutGroup::m_CellSize);
    fields.Add("m_Spacing", &GridLayoutGroup::m_Spacing);
    fields.Add("m_ConstraintCount", &GridLayoutGroup::m_ConstraintCount);
}

// Gives at least 1 for any child count, as callers divide by it. A fixed constraint is returned
// even when there are fewer children.
int GridLayoutGroup::Columns(int count) const {
    if (m_ConstraintCount > 0) return m_ConstraintCount;
    const RectTransform* rect = GetComponent<RectTransform>();
    const float width = (rect ? rect->Size().x : 0) - m_Padding.x - m_Padding.y;
    // The last column needs no gap after it, so one spacing is added to the width: 320 with cells
    // of 100 and spacing 10 gives 330 / 110 = 3. The small floor keeps the divisor above zero.
    const int fits = int(std::floor((width + m_Spacing.x) / std::max(m_CellSize.x + m_Spacing.x, 1e-3f)));
    return std::clamp(fits, 1, std::max(count, 1));
}

Vec2 GridLayoutGroup::Preferred() const {
    const auto& members = Members();
    const int count = int(members.size());
    const int columns = Columns(count);
    // Rounds up, so 7 children in 3 columns need 3 rows, the last partly filled.
    const int rows = (count + columns - 1) / columns;
    // Columns that no child reaches are not measured: a constraint of 5 with 2 children is 2 cells
    // wide. Without children both counts are 0, and the max calls keep the gaps from going
    // negative.
    const int shownColumns = std::min(columns, count);
    const Vec2 cells(float(shownColumns) * m_CellSize.x + float(std::max(shownColumns - 1, 0)) * m_Spacing.x,
                     float(rows) * m_CellSize.y + float(std::max(rows - 1, 0)) * m_Spacing.y);
    return cells + Vec2(m_Padding.x + m_Padding.y, m_Padding.z + m_Padding.w);
}

void GridLayoutGroup::Arrange() {
    // Preferred() refills the member list, so it goes first.
    const Vec2 block = Preferred() - Vec2(m_Padding.x + m_Padding.y, m_Padding.z + m_Padding.w);
    const auto& members = Members();
    const int count = int(members.size());
    if (count == 0) return;
    const int columns = Columns(count);
    const Vec2 start = BlockStart(block);
    for (int i = 0; i < count; ++i) {
        // Index 4 with 3 columns lands in column 1, row 1; rows count downward, as Place expects.
        const Vec2 cell(float(i % columns), float(i / columns));
        Place(*members[size_t(i)], start + cell * (m_CellSize + m_Spacing), m_CellSize);
    }
}

void ContentSizeFitter::Describe(Fields<ContentSizeFitter>& fields) {
    fields.Add("m_HorizontalFit", &ContentSizeFitter::m_HorizontalFit);
    fields.Add("m_VerticalFit", &ContentSizeFitter::m_VerticalFit);
}

void ContentSizeFitter::Fit() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect || (m_HorizontalFit == eFit::Unconstrained && m_VerticalFit == eFit::Unconstrained)) return;
    // Measured once, before either axis is resized, so both axes use the same measurement. With no
    // group, text or layout element this is the current size and nothing changes.
    const Vec2 preferred = PreferredSizeOf(*rect);
    if (m_HorizontalFit == eFit::PreferredSize && rect->Size().x != preferred.x) rect->SetSize(0, preferred.x);
    if (m_VerticalFit == eFit::PreferredSize && rect->Size().y != preferred.y) rect->SetSize(1, preferred.y);
}

// Starts from the current size, lets an enabled group or otherwise an enabled text replace it,
// then overrides each axis separately. A layout element with width 120 and height -1 yields 120 by
// the measured height; 0 counts as set.
Vec2 PreferredSizeOf(RectTransform& rect) {
    const Object& object = rect.GetObject();
    Vec2 size = rect.Size();
    if (const LayoutGroup* group = object.GetComponent<LayoutGroup>(); group && group->Enabled())
        size = group->Preferred();
    else if (Text* text = object.GetComponent<Text>(); text && text->Enabled())
        size = text->PreferredSize();
    if (const LayoutElement* element = object.GetComponent<LayoutElement>(); element && element->Enabled()) {
        if (element->m_PreferredWidth >= 0) size.x = element->m_PreferredWidth;
        if (element->m_PreferredHeight >= 0) size.y = element->m_PreferredHeight;
    }
    return size;
}

ENGINE_REGISTER_COMPONENT(LayoutElement)
ENGINE_REGISTER_COMPONENT(HorizontalLayoutGroup)
ENGINE_REGISTER_COMPONENT(VerticalLayoutGroup)
ENGINE_REGISTER_COMPONENT(GridLayoutGroup)
ENGINE_REGISTER_COMPONENT(ContentSizeFitter)

}  // namespace engine
