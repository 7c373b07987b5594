/*
 * Turns a node of scene JSON into a description from which scene objects can be furnished. Read
 * takes the object's own fields, then its children by recursion, and then tries each attachment
 * name in a table of readers. A reader checks its part of the JSON and resolves its assets at
 * once, and returns a function holding the finished values; calling that on a scene object adds
 * the attachment. Mistakes in the values therefore show up on reading, not when the function is
 * called.
 */
#include "engine/scene/templates/ObjectDescription.h"

#include "engine/assets/Package.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/attachments/Animator.h"
#include "engine/scene/attachments/Camera.h"
#include "engine/scene/attachments/Volume.h"
#include "engine/scene/renderers/Cube.h"
#include "engine/scene/renderers/Label.h"
#include "engine/scene/renderers/ParticleEmitter.h"
#include "engine/scene/renderers/SpriteRenderer.h"
#include "engine/scene/templates/AnimationSet.h"

#include <fmt/format.h>

namespace Orvo {

namespace {

using Attach = std::function<void(SceneObject&)>;

// Of one emitter at a time. Each is worked out anew for every picture.
constexpr float MaxParticles = 10'000;

// Made for a single reader call. It holds references, so the functions that readers return must
// not capture it.
struct Reading {
    const ObjectDescription& object;
    Package& package;
};

template <typename T>
T Optional(const JsonNode& node, std::string_view member, T value)
{
    // The value passed in is the default, which Read replaces when the member is there.
    node.Read(member, value);
    return value;
}

std::vector<JsonNode> OptionalItems(const JsonNode& node, std::string_view member)
{
    return node.Has(member) ? node[member].Items() : std::vector<JsonNode>();
}

template <typename T>
Ref<const T> OptionalAsset(const JsonNode& node, std::string_view member, Package& package)
{
    return node.Has(member) ? package.Resolve<T>(node[member]) : nullptr;
}

Material ReadMaterial(const JsonNode& node)
{
    if (!node.Has("material")) {
        return Material::Plain;
    }
    return node["material"].Choose<Material>({{"plain", Material::Plain},
                                              {"additive", Material::Additive},
                                              {"silhouette", Material::Silhouette},
                                              {"dissolve", Material::Dissolve}});
}

// Reads what all renderers have, and leaves the rest to `setUp`.
template <std::derived_from<Renderer> T, typename SetUp>
Attach ReadRenderer(const JsonNode& node, SetUp setUp)
{
    // Colour and order are read while the capture list is built, so the function does not need the
    // JSON node when it is called later.
    return [color = Optional(node, "color", Color{}), order = Optional(node, "order", 0),
            setUp](SceneObject& object) {
        T& renderer = object.Add<T>();
        renderer.color = color;
        renderer.sortingOrder = order;
        // Runs after the common fields are set, so it can still override them.
        setUp(renderer);
    };
}

Attach ReadSprite(const JsonNode& node, const Reading& reading)
{
    const auto sprite = OptionalAsset<Sprite>(node, "image", reading.package);
    const Material material = ReadMaterial(node);
    // Captures copies, because the locals are gone by the time the function is called.
    return ReadRenderer<SpriteRenderer>(node, [=](SpriteRenderer& renderer) {
        renderer.sprite = sprite;
        renderer.material = material;
    });
}

Attach ReadLabel(const JsonNode& node, const Reading& /*reading*/)
{
    // Supplies the fallbacks, so that the defaults are stated in one place, the class itself.
    const Label defaults;
    const auto text = Optional(node, "text", defaults.text);
    const float size = Optional(node, "size", defaults.fontSize);
    const float maxWidth = Optional(node, "maxWidth", defaults.maxWidth);
    TextAlign align = defaults.align;
    if (node.Has("align")) {
        align = node["align"].Choose<TextAlign>(
            {{"left", TextAlign::Start}, {"center", TextAlign::Centre}, {"right", TextAlign::End}});
    }
    float outlineWidth = defaults.outlineWidth;
    Color outlineColor = defaults.outlineColor;
    // Width and colour are each optional within the outline, and the one left out keeps its
    // default.
    if (node.Has("outline")) {
        node["outline"].Read("width", outlineWidth);
        node["outline"].Read("color", outlineColor);
    }
    return ReadRenderer<Label>(node, [=](Label& label) {
        label.text = text;
        label.fontSize = size;
        label.maxWidth = maxWidth;
        label.align = align;
        label.outlineWidth = outlineWidth;
        label.outlineColor = outlineColor;
    });
}

Attach ReadParticles(const JsonNode& node, const Reading& reading)
{
    ParticleSettings settings;
    settings.sprite = reading.package.Resolve<Sprite>(node["image"]);
    settings.material = ReadMaterial(node);
    node.Read("burst", settings.burst);
    node.Read("rate", settings.rate);
    node.Read("area", settings.area);
    node.Read("fade", settings.fade);
    node.Read("life", settings.life);
    node.Read("speed", settings.speed);
    node.Read("angle", settings.angle);
    node.Read("size", settings.size);
    node.Read("spin", settings.spin);
    // Needs burst, rate and life to have been read. A stream's number alive is taken as its rate
    // times the longest life: 3,000 a second for up to 4 s make 12,000 and fail, while exactly
    // 10,000 pass.
    if (std::max(static_cast<float>(settings.burst), settings.rate * settings.life.y) > MaxParticles) {
        node.Fail(fmt::format("more than {} particles would be alive at once", MaxParticles));
    }
    if (node.Has("gravity")) {
        const JsonNode gravity = node["gravity"];
        // A plain number is a downward pull, so 9.8 becomes (0, -9.8). A pair is taken as it
        // stands, with a negative y pulling down.
        settings.gravity = gravity.IsNumber() ? glm::vec2(0, -gravity.As<float>()) : gravity.As<glm::vec2>();
    }
    return ReadRenderer<ParticleEmitter>(node,
                                         [=](ParticleEmitter& emitter) { emitter.settings = settings; });
}

Attach ReadCube(const JsonNode& node, const Reading& reading)
{
    decltype(Cube::faces) faces;
    const std::vector<JsonNode> images = node["faces"].Items();
    // Checked before the loop, which runs over the six faces and would read past the end of a
    // shorter list. The images are in the order of Cube::faces, from the one toward the viewer to
    // the bottom.
    if (images.size() != faces.size()) {
        node["faces"].Fail("a cube has six faces");
    }
    for (size_t index = 0; index < faces.size(); ++index) {
        faces[index] = reading.package.Resolve<Sprite>(images[index]);
    }
    return ReadRenderer<Cube>(node, [faces, size = Optional(node, "size", Cube().size)](Cube& cube) {
        cube.faces = faces;
        cube.size = size;
    });
}

Attach ReadAnimator(const JsonNode& node, const Reading& reading)
{
    // Read once here, so every animator that the returned function adds is given the same set.
    const auto animations = MakeRef<const AnimationSet>(AnimationSet::Read(node, reading.object));
    return [=](SceneObject& object) { object.Add<Animator>().animations = animations; };
}

Attach ReadAudio(const JsonNode& node, const Reading& reading)
{
    const auto clip = OptionalAsset<AudioClip>(node, "clip", reading.package);
    return [=](SceneObject& object) { object.Add<AudioSource>().clip = clip; };
}

Attach ReadCamera(const JsonNode& node, const Reading& /*reading*/)
{
    const Camera defaults;
    const float size = Optional(node, "size", defaults.orthographicSize);
    const Color background = Optional(node, "background", defaults.background);
    // The default is above zero, so only a size given in the JSON can fail, and the member named
    // in the error is sure to exist.
    if (size <= 0) {
        node["size"].Fail("expected a size above zero");
    }
    return [=](SceneObject& object) {
        auto& camera = object.Add<Camera>();
        camera.orthographicSize = size;
        camera.background = background;
    };
}

Attach ReadVolume(const JsonNode& node, const Reading& /*reading*/)
{
    const float vignette = Optional(node, "vignette", 0.0f);
    return [=](SceneObject& object) { object.Add<Volume>().vignette = vignette; };
}

// Attachments are recorded in the order of this table, whatever their order in the JSON, and an
// object has at most one of each kind. A new kind needs a reader and an entry here.
constexpr std::pair<std::string_view, Attach (*)(const JsonNode&, const Reading&)> AttachmentReaders[] = {
    {"sprite", ReadSprite},     {"label", ReadLabel}, {"particles", ReadParticles}, {"cube", ReadCube},
    {"animator", ReadAnimator}, {"audio", ReadAudio}, {"camera", ReadCamera},       {"volume", ReadVolume},
};

}

ObjectDescription ObjectDescription::Read(const JsonNode& node, Package& package)
{
    ObjectDescription object;
    node.Read("name", object.name);
    node.Read("active", object.active);
    node.Read("position", object.position);
    node.Read("rotation", object.rotation);
    node.Read("scale", object.scale);
    // Kept as JSON nodes, without being interpreted here.
    object.behaviours = OptionalItems(node, "behaviours");
    // Before the attachments, since an animator's tracks are checked against them.
    for (const JsonNode& child : OptionalItems(node, "children")) {
        // Each call returns a finished subtree, so animator targets several levels down can be
        // found too.
        object.children.push_back(Read(child, package));
    }
    for (const auto& [member, read] : AttachmentReaders) {
        if (node.Has(member)) {
            // The object passed on is still being filled: it has its own fields and all its
            // children, but only those attachments that come earlier in the table.
            object.attachments.push_back(read(node[member], {object, package}));
        }
    }
    return object;
}

}
