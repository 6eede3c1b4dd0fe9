/*
 * Keeps the models of a file and draws a chosen one through the selected camera. A drawing places
 * the model in the view, lists the parts that are not hidden, sorts them if the model asks for it,
 * and draws each face as textured crowd, as a picture or as a plain fill. The steps for a polygon
 * hand their results on through shared graphics state, so their order matters: vertices are put in
 * use first, and a polygon is transformed before it is committed and filled. The models and the
 * texture coordinates cached for them are kept and dropped together.
 */
#include "engine/Polyvane/PvModel.h"

#include "engine/Polyvane/GroundTexture.h"
#include "engine/Polyvane/ModelFile.h"
#include "engine/Polyvane/PvView.h"
#include "engine/Utility/Reporter.h"
#include "engine/Utility/files/File.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

// Not owned. The library's destructor clears it, and from then on model numbers find nothing.
PvModelLib* currentLibrary = nullptr;

/// The texture coordinates of the crowd's polygons, each worked out when its polygon is first drawn.
class TextureSlots {
public:
    /// Empty once all of the slots are taken.
    std::span<const TextureCoord> coordinatesOf(PvFace& face, std::span<const Vec3> vertices)
    {
        // Slot numbers are one higher than their index, since 0 means none yet: the first face
        // drawn is given number 1 and reads slots_[0].
        if (face.textureSlot == 0) {
            if (taken_ == slots_.size())
                return {};
            slots_[taken_++] = PvGroundTextureCoords(vertices, face.indexes);
            face.textureSlot = taken_;
        }
        return std::span(slots_[face.textureSlot - 1]).first(face.indexes.size());
    }

private:
    // With 254 slots, both the count and the slot numbers 1 to 254 fit in a byte.
    std::array<GroundTextureCoords, 254> slots_{};
    std::uint8_t taken_ = 0;
};

// Below this level crowd faces are drawn like any others.
constexpr int TexturedCrowdDetail = 2;
// At this level the middle distance is drawn in perspective too.
constexpr int FinestCrowdDetail = 3;

/// The farther the stands, the coarser their picture and the less their perspective matters.
void mapCrowd(int crowdDetail)
{
    constexpr std::int64_t NearLimit = 0x6000;
    constexpr std::int64_t MiddleLimit = 0x10000;
    // The count is a divisor below and must not be 0; drawFace comes here only after a transform
    // that returned something other than 0.
    const int count = PvCommitPolygon();
    const std::int64_t depths =
        std::accumulate(VmGraph::polyDepth.begin(), VmGraph::polyDepth.begin() + count, std::int64_t{0});
    // Dividing by the zoom makes zooming in count as coming closer. An average depth of 40,000,000
    // gives 78,125 at scale 512, which is level 2, but 39,062 at scale 1024, which is level 1.
    const std::int64_t distance = depths / count / MaxInt(PvView::scale, 1);
    const int level = distance <= NearLimit ? 0 : distance <= MiddleLimit ? 1 : 2;

    VmGraph::remapTable = VmGraph::shadeTable = nullptr;
    TexturePolygon mapping{.texture = thePvFills.groundImage(level), .count = count};
    std::ranges::copy(PvTextureCoords(), mapping.coordinates.begin());
    if (level == 0 || (level == 1 && crowdDetail == FinestCrowdDetail))
        VmGraph::texturePolygonPerspective(mapping);
    else
        VmGraph::texturePolygonAffine(mapping);
}

void drawPicture(const PvFace& face)
{
    if (PvTransformPolygon(face.polygon, face.indexes, PvTextureMode::Affine) == 0)
        return;
    PvCommitPolygon();
    thePvFills.drawTexture(face.polygon.textureNumber(), face.polygon.mirrored);
}

void drawPlain(const PvFace& face)
{
    if (PvTransformPolygon(face.polygon, face.indexes, PvTextureMode::None) == 0)
        return;
    if (face.polygon.fillColour >= FirstTextureCode)
        PvSetPatternOrigin();
    // Clipping can leave nothing of a polygon that passed the transform, so it has a test of its
    // own.
    if (PvClipPolygon() == 0)
        return;
    PvCommitPolygon();
    PvFillPolygon();
}

/// One drawing of one model, once it has been placed in the view.
class Drawing {
public:
    Drawing(PvModelData& model, std::span<const std::uint8_t> controls, TextureSlots& slots)
        : model_(model), controls_(controls), slots_(slots)
    {
    }

    void drawParts()
    {
        const std::vector<Vec3>* inUse = nullptr;
        for (const Listed& listed : visibleParts()) {
            PvPart& part = *listed.part;
            const std::vector<Vec3>& vertices = model_.vertexArrays[part.vertexArray];
            // Comparing addresses is enough, because the file reader gives parts with the same
            // vertices the same array. Neighbours in the drawing order that share one skip this
            // call.
            if (&vertices != inUse)
                PvUseVertices(vertices);
            inUse = &vertices;
            // A byte past the last variant picks the last: with 3 variants, 7 picks number 2. The
            // subtraction relies on visibleParts leaving out parts without variants.
            for (PvFace& face : part.variants[std::min<std::size_t>(controlOf(part), part.variants.size() - 1)])
                drawFace(face, vertices);
        }
    }

private:
    struct Listed {
        PvPart* part;
        int sortKey;
    };

    std::uint8_t controlOf(const PvPart& part) const
    {
        // A part without a control, or whose control the caller did not supply, gets 0: it is
        // shown, in its first variant.
        return part.control != NoControl && part.control < controls_.size() ? controls_[part.control] : 0;
    }

    int sortKeyOf(const PvPart& part) const
    {
        if (!model_.sortParts || part.sortNormal == NoVertex)
            return 0;
        const std::vector<Vec3>& vertices = model_.vertexArrays[part.vertexArray];
        // Without a reference vertex the plane goes through the model's own origin.
        const Vec3 reference = part.sortReference == NoVertex ? Vec3() : vertices[part.sortReference];
        return PvBehindPlane(reference, vertices[part.sortNormal]);
    }

    /// In the order of drawing: first the part whose plane the eye is farthest behind.
    std::span<const Listed> visibleParts()
    {
        auto end = list_.begin();
        for (PvPart& part : model_.parts) {
            if (controlOf(part) != HiddenPart && !part.variants.empty())
                *end++ = {&part, sortKeyOf(part)};
        }
        // A selection sort, largest key first: 5, 9, 7 becomes 9, 5, 7 and then 9, 7, 5. Parts
        // with equal keys may change places. An unsorted model keeps the order of the file.
        for (auto place = list_.begin(); model_.sortParts && place != end; ++place)
            std::iter_swap(place, std::ranges::max_element(place, end, {}, &Listed::sortKey));
        return {list_.begin(), end};
    }

    void drawFace(PvFace& face, std::span<const Vec3> vertices)
    {
        if (isCrowdCode(face.polygon.fillColour) && crowdDetail_ >= TexturedCrowdDetail) {
            const auto mapping = slots_.coordinatesOf(face, vertices);
            // An empty mapping means that no slot was left, and the face is then not drawn at all.
            if (!mapping.empty() && PvTransformPolygon(face.polygon, face.indexes, PvTextureMode::Perspective, mapping))
                mapCrowd(crowdDetail_);
        } else if (face.polygon.affineTexture && thePvFills.drawTexture) {
            drawPicture(face);
        } else {
            drawPlain(face);
        }
    }

    PvModelData& model_;
    std::span<const std::uint8_t> controls_;
    TextureSlots& slots_;
    // Stays 0 unless both hooks are set, so mapCrowd can call groundImage without testing it.
    int crowdDetail_ = thePvFills.crowdDetail && thePvFills.groundImage ? thePvFills.crowdDetail() : 0;
    std::array<Listed, MaxModelParts> list_{};
};

} // namespace

// The faces hold numbers of these slots, so the two must be replaced together; slots kept for
// newly read models would not match their faces.
struct PvModelLib::Contents {
    std::vector<PvModelData> models;
    TextureSlots slots;
};

PvModelLib::~PvModelLib()
{
    if (currentLibrary == this)
        currentLibrary = nullptr;
}

void PvModelLib::setFile(std::string_view fileName)
{
    reset();
    fileName_ = fileName;
}

void PvModelLib::makeCurrent()
{
    currentLibrary = this;
}

bool PvModelLib::load()
{
    if (isLoaded() || fileName_.empty())
        return isLoaded();
    const auto file = File::load(fileName_);
    // The contents are created only after decoding succeeds, so isLoaded is never true for a
    // damaged file.
    if (auto models = file ? DecodeModels(*file) : std::nullopt) {
        contents_ = std::make_shared<Contents>();
        contents_->models = std::move(*models);
    }
    return isLoaded();
}

int PvModelLib::count()
{
    return load() ? static_cast<int>(contents_->models.size()) : 0;
}

const PvModelData* PvModelLib::model(int index)
{
    // Calling count reads the file if need be, so the contents exist by the time they are indexed.
    if (!currentLibrary || index < 0 || index >= currentLibrary->count())
        return nullptr;
    return &currentLibrary->contents_->models[index];
}

int PvModel::radius() const
{
    const PvModelData* const model = PvModelLib::model(index_);
    return model ? model->radius : 0;
}

int PvModel::controlCount() const
{
    const PvModelData* const model = PvModelLib::model(index_);
    return model ? static_cast<int>(model->controlDefaults.size()) : 0;
}

int PvModel::controlDefault(int control) const
{
    // A control count above 0 proves that the model exists, so the pointer needs no test.
    if (control >= 0 && control < controlCount())
        return PvModelLib::model(index_)->controlDefaults[control];
    AssertionFailed();
    return 0;
}

void PvModel::draw(const PvPose& pose) const
{
    // This also loads the library, which the use of contents_ below relies on.
    if (!PvModelLib::model(index_))
        return;
    // Held on to, in case one of the stadium's fills resets the library.
    const std::shared_ptr<PvModelLib::Contents> library = currentLibrary->contents_;
    // Not const, because drawing a crowd face for the first time stores its slot number in the
    // model.
    PvModelData& model = library->models[index_];

    if (!PvSetOrigin(pose.position, model.radius, pose.orientation))
        return;
    // Skips a model whose nearest point is still too close. At scale 512 the near depth is 256, so
    // an origin at depth 100 with radius 100 is skipped, and with radius 200 is drawn. The sum is
    // taken in 64 bits so that it cannot overflow.
    if (std::int64_t{PvOriginDepth()} + model.radius < PvView::nearDepth)
        return;
    // The orthographic view uses this one depth for the whole model, so it has to be set before
    // any part is drawn.
    PvView::orthographicDepth = MaxInt(PvOriginDepth(), PvView::nearDepth);
    Drawing(model, controls_, library->slots).drawParts();
}

} // namespace engine
