/*
 * Keeps a collider's Box2D fixtures in step with its transform, its fields and the body above it.
 * Changes queue the collider; Sync then picks the body, works out how the object's plane lies in
 * that body's frame and has BuildFixtures turn the subclass's outlines into fixtures when
 * something differs from the recorded built state. The fixtures sit on the attached rigidbody's
 * b2Body or, without one, on a static body owned by the collider. The geometric queries sync
 * first, so they answer for the current transforms and not for the last step.
 */
#include "engine/physics2d/Collider2D.hpp"

#include "engine/content/TypeBuilder.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.hpp"
#include "engine/physics2d/PhysicsWorld2D.hpp"
#include "engine/physics2d/PolygonTriangulator2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/physics2d/ShapeQuery2D.hpp"

namespace engine {

namespace {

const auto registration = Register<Collider2D>("Collider2D")
                              .Field("offset", &Collider2D::offset)
                              .Field("isTrigger", &Collider2D::isTrigger)
                              .Field("friction", &Collider2D::friction)
                              .Field("bounciness", &Collider2D::bounciness);

} // namespace

namespace {

// Placement changes smaller than this keep the built shape: reading a
// simulated body back through the transform is not bit-exact.
constexpr float placementTolerance = 1e-4f;
// Circles that scale down below this radius get no fixture.
constexpr float minimumRadius = 1e-4f;

long long nextCreationOrder = 1;

Vector2 ToVector(const b2Vec2& v) { return {v.x, v.y}; }

} // namespace

Collider2D::Collider2D() : creationOrder_(nextCreationOrder++) {}

Collider2D::~Collider2D() {
    if (physics_) {
        physics_->Unregister(*this, false);
    }
}

void Collider2D::OnEnable() { PhysicsWorld2D::For(GetWorld()).Register(*this); }

void Collider2D::OnDisable() {
    if (physics_) {
        physics_->Unregister(*this, true);
    }
}

// The cached body is used only while registered and attached; otherwise the parents are searched,
// so a collider outside the simulation can still report a body.
Rigidbody2D* Collider2D::GetAttachedRigidbody() const {
    if (physics_ && attached_) {
        return attached_;
    }
    Rigidbody2D* body = gameObject ? gameObject->GetComponentInParent<Rigidbody2D>() : nullptr;
    return body;
}

// Null until the first Sync has attached a body or created the static one.
b2Body* Collider2D::GetBody() const { return attached_ ? attached_->GetBody() : ownBody_; }

// Needs physics_ to be set, which Sync checks before calling.
void Collider2D::EnsureOwnBody() {
    if (ownBody_) {
        return;
    }
    b2BodyDef def;
    def.type = b2_staticBody;
    const b2Transform pose = TransformPose2D::Pose(*transform);
    def.position = pose.p;
    def.angle = pose.q.GetAngle();
    ownBody_ = physics_->GetB2World().CreateBody(&def);
}

// Must run while the body holding the fixtures still exists, because each fixture is destroyed
// through it. Clearing built_ keeps the next Sync from taking its early exit, and the attached
// body has its mass marked dirty because it lost shapes.
void Collider2D::DestroyFixtures() {
    for (b2Fixture* fixture : fixtures_) {
        fixture->GetBody()->DestroyFixture(fixture);
    }
    fixtures_.clear();
    built_ = false;
    placement_.Forget();
    if (attached_) {
        attached_->MarkMassDirty();
    }
}

void Collider2D::Detach() {
    // Comes before attached_ is cleared: the fixtures still belong to that body, and
    // DestroyFixtures reports the mass change to it.
    DestroyFixtures();
    attached_ = nullptr;
    reattachPending_ = true;
    MarkChanged();
}

void Collider2D::MarkReattach() {
    reattachPending_ = true;
    MarkChanged();
}

void Collider2D::MarkChanged() {
    if (physics_) {
        physics_->Queue(*this);
    }
}

// Works from cheap to costly: leave if nothing changed, follow a moved body, reattach, move the
// static body, and rebuild fixtures only if the shape differs relative to its body.
void Collider2D::Sync() {
    if (!physics_) {
        return;
    }
    const TransformFingerprint::Change change = placement_.Compare(*transform);
    if (!reattachPending_ && built_ && !ShapeParametersChanged() && offset.x == builtOffset_.x &&
        offset.y == builtOffset_.y && isTrigger == builtTrigger_ && friction == builtFriction_ &&
        bounciness == builtBounciness_ && filteredLayer_ == gameObject->layer) {
        // Queued for a write that changed nothing (an equal value): a few comparisons say so.
        if (change == TransformFingerprint::Change::None) {
            return;
        }
        // Its body moved, carrying it along (the step's write-back, a mover's transform):
        // the shape keeps its place on the body.
        if (change == TransformFingerprint::Change::Moved && attached_ &&
            placement_.KeptPositionsBelow(*attached_->transform)) {
            // The body takes the new pose and the fixtures ride along untouched; remembering the
            // placement then lets the next Compare start from here.
            attached_->SyncFromTransform();
            placement_.Remember(*transform);
            return;
        }
    }
    // Another chain of parents may mean another body.
    if (reattachPending_ || change == TransformFingerprint::Change::Regrouped) {
        reattachPending_ = false;
        Rigidbody2D* body = gameObject->GetComponentInParent<Rigidbody2D>();
        // A rigidbody that has no b2Body at the moment counts as no body, so the collider becomes
        // static.
        if (body && !body->GetBody()) {
            body = nullptr;
        }
        if (body != attached_ || (!body && !ownBody_)) {
            // Empties the old body first. Destroying ownBody_ while it held fixtures would free
            // them and leave dangling pointers in fixtures_.
            DestroyFixtures();
            attached_ = body;
            if (attached_ && ownBody_) {
                physics_->GetB2World().DestroyBody(ownBody_);
                ownBody_ = nullptr;
            }
        }
    }
    b2Transform frame;
    if (attached_) {
        // A body whose object game code just moved has not been told yet (a collider switched on
        // in the same frame would otherwise be built at the body's old place).
        attached_->SyncFromTransform();
        frame = attached_->GetBody()->GetTransform();
    } else {
        EnsureOwnBody();
        frame = TransformPose2D::Pose(*transform);
        // Compared exactly, so SetTransform runs only for a real change of pose. A static collider
        // that merely moved is handled here, without a rebuild.
        const b2Transform& current = ownBody_->GetTransform();
        if (current.p.x != frame.p.x || current.p.y != frame.p.y || current.q.GetAngle() != frame.q.GetAngle()) {
            ownBody_->SetTransform(frame.p, frame.q.GetAngle());
        }
        // Read back because SetTransform recomputes the rotation from the angle; the shape is then
        // placed against the pose Box2D really holds.
        frame = ownBody_->GetTransform();
    }
    // Carries points from the object's plane into the body's frame, so scale and a child's place
    // under its body end up in the shape itself.
    const Affine2D affine = TransformPose2D::LocalToFrame(*transform, frame);
    const bool rebuild = !built_ || ShapeParametersChanged() || offset != builtOffset_ || isTrigger != builtTrigger_ ||
                         friction != builtFriction_ || bounciness != builtBounciness_ ||
                         !affine.NearlyEquals(builtAffine_, placementTolerance);
    if (rebuild) {
        BuildFixtures(affine);
        // New fixtures are filtered with the current layer, so noting it is enough; existing ones
        // need Refilter to have their contacts reconsidered.
        filteredLayer_ = gameObject->layer;
    } else if (filteredLayer_ != gameObject->layer) {
        for (b2Fixture* fixture : fixtures_) {
            fixture->Refilter();
        }
        filteredLayer_ = gameObject->layer;
    }
    placement_.Remember(*transform);
}

// Replaces all fixtures from the subclass's outlines. One outline can give several fixtures, or
// none if it is degenerate.
void Collider2D::BuildFixtures(const Affine2D& affine) {
    DestroyFixtures();
    b2Body* body = GetBody();
    std::vector<ColliderOutline2D> outlines;
    GetOutlines(outlines);

    b2FixtureDef def;
    def.density = 1.0f;
    def.friction = friction;
    def.restitution = bounciness;
    def.isSensor = isTrigger;
    // Lets code that holds only a fixture find its collider.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    auto add = [&](const b2Shape& shape) {
        def.shape = &shape;
        // CreateFixture copies the shape, so the callers' local shapes may go out of scope
        // afterwards.
        fixtures_.push_back(body->CreateFixture(&def));
    };
    for (const ColliderOutline2D& outline : outlines) {
        switch (outline.kind) {
            case ColliderOutline2D::Kind::Circle: {
                // A circle cannot become an ellipse, so the larger axis wins: radius 0.5 under
                // scales 2 and 3 becomes 1.5.
                const float scale = std::max(affine.axisX.Length(), affine.axisY.Length());
                const float radius = outline.radius * scale;
                // Written as a negated comparison so that NaN is rejected too; infinity needs the
                // second test.
                if (!(radius >= minimumRadius) || !std::isfinite(radius)) {
                    break;
                }
                b2CircleShape circle;
                circle.m_p = affine.Apply(outline.center);
                circle.m_radius = radius;
                add(circle);
                break;
            }
            case ColliderOutline2D::Kind::Polygon: {
                std::vector<b2Vec2> mapped;
                mapped.reserve(outline.points.size());
                for (const b2Vec2& p : outline.points) {
                    mapped.push_back(affine.Apply(p));
                }
                // A Box2D polygon must be convex with a limited number of corners, so each piece
                // of the split outline becomes its own fixture.
                for (const auto& piece : PolygonTriangulator2D::Split(mapped)) {
                    b2PolygonShape polygon;
                    polygon.Set(piece.data(), static_cast<int32>(piece.size()));
                    add(polygon);
                }
                break;
            }
            case ColliderOutline2D::Kind::Polyline:
                // Four points give three edges. Writing i + 1 on the left avoids the unsigned wrap
                // that size() - 1 would have on an empty list.
                for (size_t i = 0; i + 1 < outline.points.size(); ++i) {
                    const b2Vec2 a = affine.Apply(outline.points[i]);
                    const b2Vec2 b = affine.Apply(outline.points[i + 1]);
                    if (!a.IsValid() || !b.IsValid() || (b - a).Length() < b2_linearSlop) {
                        continue;
                    }
                    b2EdgeShape edge;
                    edge.SetTwoSided(a, b);
                    add(edge);
                }
                break;
        }
    }
    // Recorded even when no fixture came out, so a collapsed shape is not rebuilt on every Sync
    // until something changes.
    built_ = true;
    builtAffine_ = affine;
    builtOffset_ = offset;
    builtTrigger_ = isTrigger;
    builtFriction_ = friction;
    builtBounciness_ = bounciness;
    MarkShapeParametersBuilt();
    if (attached_) {
        attached_->MarkMassDirty();
    }
}

Bounds Collider2D::GetBounds() const {
    const_cast<Collider2D*>(this)->SyncForQuery();
    const Vector3 at = transform->GetPosition();
    // With no fixtures the box has zero size and sits at the transform.
    if (fixtures_.empty()) {
        return Bounds(at, Vector3::zero);
    }
    b2AABB total;
    bool first = true;
    for (b2Fixture* fixture : fixtures_) {
        const b2Shape* shape = fixture->GetShape();
        b2AABB box;
        shape->ComputeAABB(&box, fixture->GetBody()->GetTransform(), 0);
        // ComputeAABB includes the thin skin Box2D puts around polygons and edges. With skin s, a
        // box 1 wide measures 1 + 2s and is trimmed back to 1; a shape with an authored radius
        // keeps its full box.
        const float skin = ShapeQuery2D::AuthoredRadius(*shape) > 0.0f ? 0.0f : shape->m_radius;
        box.lowerBound += b2Vec2(skin, skin);
        box.upperBound -= b2Vec2(skin, skin);
        if (first) {
            total = box;
            first = false;
        } else {
            total.Combine(box);
        }
    }
    Bounds bounds;
    bounds.SetMinMax(Vector3(total.lowerBound.x, total.lowerBound.y, at.z),
                     Vector3(total.upperBound.x, total.upperBound.y, at.z));
    return bounds;
}

// The body is updated first because Sync may return early without touching it, and the queries
// read the fixtures through the body's transform.
void Collider2D::SyncForQuery() {
    if (!physics_) {
        return;
    }
    if (attached_) {
        attached_->SyncFromTransform();
    }
    Sync();
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    const_cast<Collider2D*>(this)->SyncForQuery();
    const b2Vec2 p(point.x, point.y);
    for (b2Fixture* fixture : fixtures_) {
        if (ShapeQuery2D::ContainsPoint(*fixture->GetShape(), fixture->GetBody()->GetTransform(), p)) {
            return true;
        }
    }
    return false;
}

Vector2 Collider2D::ClosestPoint(Vector2 position) const {
    const_cast<Collider2D*>(this)->SyncForQuery();
    const b2Vec2 p(position.x, position.y);
    // Stays the answer when there are no fixtures, so the input position comes back.
    b2Vec2 best = p;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (b2Fixture* fixture : fixtures_) {
        const b2Vec2 q = ShapeQuery2D::ClosestPoint(*fixture->GetShape(), 0, fixture->GetBody()->GetTransform(), p);
        const float d = (q - p).LengthSquared();
        if (d < bestDistance) {
            bestDistance = d;
            best = q;
        }
    }
    return ToVector(best);
}

// Tests every pair of fixtures and keeps the closest. If either side has none, isValid stays
// false.
ColliderDistance2D Collider2D::Distance(const Collider2D& other) const {
    const_cast<Collider2D*>(this)->SyncForQuery();
    const_cast<Collider2D&>(other).SyncForQuery();
    ColliderDistance2D result;
    float best = std::numeric_limits<float>::infinity();
    for (b2Fixture* a : fixtures_) {
        for (b2Fixture* b : other.fixtures_) {
            const b2Shape& shapeA = *a->GetShape();
            const b2Shape& shapeB = *b->GetShape();
            const b2Transform& xfA = a->GetBody()->GetTransform();
            const b2Transform& xfB = b->GetBody()->GetTransform();
            const ShapeDistance2D d = ShapeQuery2D::Distance(shapeA, 0, xfA, shapeB, 0, xfB);
            // The strict comparison keeps the first pair on a tie, such as several overlapping
            // pairs at distance 0.
            if (d.distance < best) {
                best = d.distance;
                result.pointA = ToVector(d.pointA);
                result.pointB = ToVector(d.pointB);
                result.distance = d.distance;
                result.isOverlapped = ShapeQuery2D::Overlap(shapeA, 0, xfA, shapeB, 0, xfB) && d.distance <= 0.0f;
                result.normal = result.isOverlapped ? Vector2::zero : (result.pointB - result.pointA).Normalized();
                result.isValid = true;
            }
        }
    }
    return result;
}

// Reads the physics' contact state without syncing, and is false while unregistered.
bool Collider2D::IsTouching(const Collider2D& other) const { return physics_ && physics_->IsTouching(*this, other); }

} // namespace engine
