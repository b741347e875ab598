/*
 * Walks the enabled root canvases' object trees and produces two results: geometry in a draw list
 * and a list of areas that catch touches. Walk sorts the canvases and starts WalkObject at each
 * one, which passes matrices, rectangle, alpha, flags and clip box down by value. BuildDrawList
 * walks with a writer, UpdateRaycastTargets without one, and both replace `targets`.
 * FindRaycastTarget searches what the last walk recorded, so a walk must come first. The frame
 * step and Input's query share a flag that tells them whether the system still exists.
 */
#include "engine/ui/UISystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIDrawWriter.h"

namespace Engine {
namespace {

// Size of the stack arrays in WalkObject, which spare a heap allocation per object. Graphics or
// selectables beyond the fourth on one object are ignored, in component order.
constexpr size_t MAX_PER_OBJECT = 4;

// Treats p as (x, y, 0, 1), so the matrix's z column drops out. There is no divide by w, so the
// matrix must be affine.
glm::vec2 Apply(const glm::mat4& m, glm::vec2 p) {
    return glm::vec2(m[0]) * p.x + glm::vec2(m[1]) * p.y + glm::vec2(m[3]);
}

// The corners follow the outline, as InQuad needs: it takes neighbours in the array as the ends of
// an edge.
void Corners(const glm::mat4& m, const Rect& r, glm::vec2 out[4]) {
    out[0] = Apply(m, r.Min());
    out[1] = Apply(m, {r.x, r.y + r.height});
    out[2] = Apply(m, r.Max());
    out[3] = Apply(m, {r.x + r.width, r.y});
}

// The sign tells on which side of the line from a to b the point lies, and 0 means on the line.
// With a = (0, 0), b = (1, 0), p = (0, 1) the result is 1.
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

/// Inside a convex quadrilateral of non-zero area, edges included.
bool InQuad(const glm::vec2 q[4], glm::vec2 p) {
    // Either winding is accepted, since a mirroring transform reverses it. A point is outside when
    // the edges disagree, and a point on an edge's line sets neither flag for that edge.
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        const float c = Cross(q[i], q[(i + 1) % 4], p);
        anyPositive = anyPositive || c > 0;
        anyNegative = anyNegative || c < 0;
    }
    // Twice the signed area, from two triangles. Without this test a quad scaled down to a single
    // point would give four zeros and count as hit wherever the point is.
    const float area = Cross(q[0], q[1], q[2]) + Cross(q[0], q[2], q[3]);
    return area != 0 && !(anyPositive && anyNegative);
}

}  // namespace

UISystem::UISystem(SceneRuntime& runtime, std::unique_ptr<FontLibrary> library)
    : fonts(library ? std::move(library) : std::make_unique<FontLibrary>()),
      events(*this),
      alive(std::make_shared<bool>(true)) {
    canvases.reserve(16);
    targets.reserve(256);
    // The lambda holds its own reference to the flag, so it can still read it after the system is
    // destroyed, and touches `this` only while the flag is true.
    runtime.AddFrameStep(FramePhase::AfterUpdate, [flag = alive, this] {
        if (*flag) {
            events.Process();
        }
    });
    Input::SetPointerOverUIQuery(
        [flag = alive, this](glm::vec2 p) { return *flag && IsPointerOverUI(p); });
}

UISystem::~UISystem() {
    *alive = false;
    Input::SetPointerOverUIQuery(nullptr);
}

// At least 1 x 1, so a 0 x 0 window does not hand the canvases an empty screen.
void UISystem::SetScreenSize(int screenWidth, int screenHeight) {
    Canvas::SetScreenSize({static_cast<float>(std::max(1, screenWidth)),
                           static_cast<float>(std::max(1, screenHeight))});
}

void UISystem::BuildDrawList(UIDrawList& out, int screenWidth, int screenHeight) {
    SetScreenSize(screenWidth, screenHeight);
    out.Clear();
    UIDrawWriter writer(out, *fonts);
    Walk(&writer);
    // Drops commands without indices from the end of the list. One between filled commands would
    // stay.
    while (!out.commands.empty() && out.commands.back().indexCount == 0) {
        out.commands.pop_back();
    }
}

void UISystem::UpdateRaycastTargets() {
    Walk(nullptr);
}

// Each call lays out every canvas again. Use FindRaycastTarget for several points within one
// layout.
GameObject* UISystem::Raycast(glm::vec2 screenPoint) {
    UpdateRaycastTargets();
    return FindRaycastTarget(screenPoint);
}

GameObject* UISystem::FindRaycastTarget(glm::vec2 p) const {
    // Targets are recorded in drawing order, so the search runs backwards to meet the topmost
    // first. The index is tested before it is decremented: three targets give 2, 1, 0 and the
    // unsigned value is not used after wrapping.
    for (size_t i = targets.size(); i-- > 0;) {
        const RaycastTarget& t = targets[i];
        if (t.clipped && (p.x < t.clip.x || p.y < t.clip.y || p.x > t.clip.z || p.y > t.clip.w)) {
            continue;
        }
        if (InQuad(t.corners, p)) {
            // Targets keep an id instead of a pointer because they outlast the walk. If the id no
            // longer resolves to a GameObject, the search goes on to the target beneath.
            if (auto* go = dynamic_cast<GameObject*>(Object::Resolve(t.object))) {
                return go;
            }
        }
    }
    return nullptr;
}

void UISystem::CollectCanvases() {
    canvases.clear();
    for (Canvas* c : Canvas::EnabledCanvases()) {
        if (c->IsRootCanvas()) {
            canvases.push_back(c);
        }
    }
    // std::sort does not keep equal elements in order, so canvases with the same sort order are
    // ranked by enable sequence, which keeps their stacking steady between frames.
    std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder
                                            : a->GetEnableSequence() < b->GetEnableSequence();
    });
}

void UISystem::Walk(UIDrawWriter* writer) {
    targets.clear();
    CollectCanvases();
    for (Canvas* canvas : canvases) {
        // Comes first because the scale factor, the size and the root's matrix are read after it.
        canvas->ApplyScreen();
        if (writer) {
            writer->SetCanvasScale(canvas->GetScaleFactor());
        }
        WalkState root;
        const glm::vec2 size = canvas->GetSize();
        // The root rectangle is centred on the canvas's origin: a size of 800 x 600 spans -400 to
        // 400 and -300 to 300.
        root.rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
        WalkObject(canvas->GetGameObject(), root, writer, true);
    }
}

// Handles one object, then its children. The order of steps matters: layout gives the rectangle,
// the group gives the interactable flag that selectables need, their scale enters the draw matrix,
// and the mask box is computed from that matrix. An inactive object hides its whole subtree.
void UISystem::WalkObject(GameObject* object, const WalkState& parent, UIDrawWriter* writer,
                          bool canvasRoot) {
    if (!object->activeSelf() || object->IsDestroyRequested()) {
        return;
    }
    RectTransform* rt = nullptr;
    CanvasGroup* group = nullptr;
    bool mask = false;
    Selectable* selectables[MAX_PER_OBJECT];
    Graphic* graphics[MAX_PER_OBJECT];
    size_t selectableCount = 0, graphicCount = 0;
    const auto& components = object->GetComponents();
    for (size_t i = 1; i < components.size(); ++i) {  // 0 is the Transform
        Component* c = components[i].get();
        // A disabled component counts as absent: a disabled mask does not clip, and without an
        // enabled RectTransform the object keeps its parent's rectangle.
        if (!c->IsEnabled() || c->IsDestroyRequested()) {
            continue;
        }
        if (auto* g = dynamic_cast<Graphic*>(c)) {
            if (graphicCount < MAX_PER_OBJECT) {
                graphics[graphicCount++] = g;
            }
        } else if (auto* r = dynamic_cast<RectTransform*>(c)) {
            rt = r;
        } else if (auto* s = dynamic_cast<Selectable*>(c)) {
            if (selectableCount < MAX_PER_OBJECT) {
                selectables[selectableCount++] = s;
            }
        } else if (auto* cg = dynamic_cast<CanvasGroup*>(c)) {
            group = cg;
        } else if (dynamic_cast<RectMask2D*>(c)) {
            mask = true;
        }
    }

    WalkState s = parent;
    if (canvasRoot) {
        // The canvas's own matrix starts the chain, so transforms of objects above it have no part
        // in the result.
        s.layout = s.draw = object->GetTransform()->GetLocalMatrix();
    } else {
        if (rt) {
            rt->ApplyLayout(parent.rect);
            s.rect = rt->GetRect();
        }
        const glm::mat4 local = object->GetTransform()->GetLocalMatrix();
        s.layout = parent.layout * local;
        s.draw = parent.draw * local;
    }
    // Alphas multiply: 0.5 under a parent of 0.5 gives 0.25, or 0.5 when parent groups are
    // ignored. A flag turned off above stays off below until a group ignores its parents.
    if (group) {
        const bool fresh = group->ignoreParentGroups;
        s.alpha = (fresh ? 1.0f : parent.alpha) * group->alpha;
        s.interactable = (fresh || parent.interactable) && group->interactable;
        s.blocksRaycasts = (fresh || parent.blocksRaycasts) && group->blocksRaycasts;
    }
    for (size_t i = 0; i < selectableCount; ++i) {
        const float scale = selectables[i]->ApplyVisualState(s.interactable);
        if (scale != 1.0f) {
            // Only the draw matrix is scaled, so the control's touch area keeps its size while the
            // picture shrinks or grows. Children inherit the scale through `s`.
            s.draw = glm::scale(s.draw, glm::vec3(scale, scale, 1.0f));
        }
    }
    if (mask) {
        // The clip is the upright box around the four corners, so a rotated mask clips to its
        // bounding box. Nested masks intersect: x from 0 to 100 with x from 50 to 200 leaves 50 to
        // 100.
        glm::vec2 c[4];
        Corners(s.draw, s.rect, c);
        glm::vec4 box{glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3])),
                      glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]))};
        if (s.clipped) {
            box = {glm::max(glm::vec2(box), glm::vec2(s.clip)),
                   glm::min(glm::vec2(box.z, box.w), glm::vec2(s.clip.z, s.clip.w))};
        }
        s.clip = box;
        s.clipped = true;
        if (box.z <= box.x || box.w <= box.y) {
            return;  // clipped away with everything inside
        }
    }

    for (size_t i = 0; i < graphicCount; ++i) {
        Graphic* g = graphics[i];
        if (writer) {
            const glm::vec4 color = g->GetVertexColor(s.alpha);
            // A fully transparent graphic is not drawn but can still be recorded below as a
            // target, so it can serve as an invisible touch area.
            if (color.w > 0) {
                writer->SetTransform(s.draw);
                // Converts the box from min and max to position and size: (10, 20, 110, 70)
                // becomes (10, 20, 100, 50). It is set for each drawn graphic, so a clip from an
                // earlier one does not linger.
                writer->SetClip(s.clipped ? glm::vec4(s.clip.x, s.clip.y, s.clip.z - s.clip.x,
                                                      s.clip.w - s.clip.y)
                                          : glm::vec4(0.0f));
                g->Populate(*writer, s.rect, color);
            }
        }
        if (g->raycastTarget && s.blocksRaycasts) {
            RaycastTarget t;
            t.object = object->GetId();
            Corners(s.layout, s.rect, t.corners);
            t.clip = s.clip;
            t.clipped = s.clipped;
            targets.push_back(t);
        }
    }
    // Children follow the object's own graphics, which puts them on top in both the draw list and
    // the raycast order.
    const auto& children = object->GetChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        WalkObject(children[i].get(), s, writer, false);
    }
}

}  // namespace Engine
