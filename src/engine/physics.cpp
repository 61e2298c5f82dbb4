/*
 * Ties box nodes to Box2D bodies and steps their world from a clock timer. A step first destroys
 * the bodies whose node has ended, then advances the world, copies place and angle to the nodes,
 * and removes those past the drop line. The timer stops once no dynamic body is awake, and adding
 * a dynamic body starts it again.
 */
#include "engine/physics.h"

#include "engine/node.h"

#include <box2d/box2d.h>

#include <numbers>

namespace engine {
namespace {

// Positive, because y grows downwards in the scene.
constexpr float gravity = 9.8f;

b2Vec2 metres(QPointF points)
{
    return {float(points.x() / Physics::pointsPerMetre),
            float(points.y() / Physics::pointsPerMetre)};
}

} // namespace

Physics::Physics(Clock& clock)
    : clock_(clock), world_(std::make_unique<b2World>(b2Vec2(0, gravity)))
{}

Physics::~Physics()
{
    ticker_.cancel();
}

void Physics::addStatic(Box& node, const BodySpec& spec)
{
    add(node, spec, false);
}

void Physics::addDynamic(Box& node, const BodySpec& spec)
{
    add(node, spec, true);
}

void Physics::add(Box& node, const BodySpec& spec, bool dynamic)
{
    b2BodyDef definition;
    definition.type = dynamic ? b2_dynamicBody : b2_staticBody;
    definition.position = metres(node.pos());
    // Degrees to radians, 90 becoming about 1.57. The sign stays, as the world shares the scene's
    // downward y.
    definition.angle = float(node.rotation() * std::numbers::pi / 180);
    b2Body* body = world_->CreateBody(&definition);

    // The box around the node's anchor, as it is drawn.
    const QRectF box = node.boundingRect();
    b2PolygonShape shape;
    // SetAsBox takes half sizes and a centre relative to the body. A node of 60 by 30 points gives
    // 1 by 0.5 metres, centred on {0, 0} for a centre anchor and on {1, 0.5} for a top-left one.
    shape.SetAsBox(float(box.width() / 2 / pointsPerMetre),
                   float(box.height() / 2 / pointsPerMetre), metres(box.center()), 0);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = float(spec.density);
    fixture.friction = float(spec.friction);
    fixture.restitution = float(spec.bounce);
    // Box2D copies the shape, so the local one may go.
    body->CreateFixture(&fixture);

    // The token expires with the node; step checks it before it uses the node pointer.
    bodies_.push_back({body, &node, node.lifetime().token()});
    if (dynamic)
        wake();
}

void Physics::wake()
{
    // One ticker serves all bodies; a second would step the world twice a frame.
    if (!ticker_.isPending())
        ticker_ = clock_.every(
            frame, [this](int) { step(); }, lifetime_);
}

void Physics::step()
{
    // Bodies whose node has gone go with it.
    std::erase_if(bodies_, [&](const Body& body) {
        if (!body.alive.expired())
            return false;
        world_->DestroyBody(body.body);
        return true;
    });
    // A fixed step in seconds, with 8 velocity and 3 position iterations.
    world_->Step(float(frame) / 1000.0f, 8, 3);

    bool awake = false;
    std::vector<Box*> dropped;
    for (const Body& body : bodies_) {
        if (body.body->GetType() != b2_dynamicBody)
            continue;
        const b2Vec2 at = body.body->GetPosition();
        body.node->setPos(at.x * pointsPerMetre, at.y * pointsPerMetre);
        body.node->setRotation(body.body->GetAngle() * 180 / std::numbers::pi);
        // Collected for later, since erasing here would break the loop. A dropped body does not
        // count as awake.
        if (dropLine_ && body.node->y() > *dropLine_)
            dropped.push_back(body.node);
        else if (body.body->IsAwake())
            awake = true;
    }
    for (Box* node : dropped) {
        auto found = std::find_if(bodies_.begin(), bodies_.end(),
                                  [&](const Body& body) { return body.node == node; });
        // The body and its entry go first, because remove runs clean-ups and may free the node.
        world_->DestroyBody(found->body);
        bodies_.erase(found);
        node->remove();
    }
    if (!awake)
        ticker_.cancel();
}

} // namespace engine
